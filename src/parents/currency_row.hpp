#pragma once

#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

// The parents' corner's choice of money: a button that goes on to the next currency, and the
// chosen one's sign and name. "" (the money of the system's region) comes first; the choice is
// written to the settings file at once and shows at the till from the next scene on.
namespace parents {
const std::vector<std::string>& CurrencyChoices();
}

class CurrencyRow : public platform::Cloneable<CurrencyRow, platform::Script> {
public:
    platform::Ref<platform::TextLabel> name;

    void Start() override { Show(); }
    void Show();

    const char* TypeName() const override { return "CurrencyRow"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void NextCurrency();
};
