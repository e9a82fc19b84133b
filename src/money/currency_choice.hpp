#pragma once

#include <functional>
#include <string>
#include <vector>

#include "money/currency.hpp"

// Which money a first start shows: the one of the country the system or the browser names.
namespace money {

// The region of a locale or language tag, upper case: "de_DE.UTF-8" -> "DE", "en-GB" -> "GB",
// "zh-Hant-TW" -> "TW", "es-419" -> "419"; "" when the tag names only a language ("de", "C").
std::string RegionPart(const std::string& wish);

// The currency of a region: the euro countries and the places that pay in euros, the United
// States and the places that pay in its dollars, the United Kingdom and the islands of its
// pound. Anything else, and no region, is the neutral money.
Currency CurrencyOfRegion(const std::string& region);

// The first wish that names a region decides; wishes of a language alone are passed over
// ("de" may be Germany or Switzerland). Neutral when none names one.
Currency CurrencyOfWishes(const std::vector<std::string>& wishes);

// The desktop's wish for money from its locale variables, as the C library weighs them for
// LC_MONETARY: LC_ALL, else LC_MONETARY, else LANG. getenv reads one variable (nullptr: unset).
std::vector<std::string> MonetaryWishes(const std::function<const char*(const char*)>& getenv);

// The currency a start takes: the one asked for (a flag or a page option; empty: none), else
// the grown-up's choice from the settings ("" for the system's), else the system's wishes. It
// becomes the current currency and is returned. An unknown name is passed over.
Currency StartCurrency(const std::string& asked, const std::string& grownUpsChoice,
                       const std::vector<std::string>& systemWishes);

// A grown-up chose another currency while the game runs ("" for the system's): it becomes the
// current one, the system's wishes of the start standing in for "".
Currency ChangeCurrency(const std::string& code);

// The currency the system's wishes of the start choose, which "" in the settings stands for.
Currency SystemCurrency();

}  // namespace money
