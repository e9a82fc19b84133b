#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"
#include "platform/vec.hpp"

class RandUniqueNumber;

// The shop of category 2: draws a shopping list, lets the wanted goods pulse on the shelves,
// puts each tapped good into the cart, and hands over to the counter of the same scene once
// the list is bought. The scene is loaded again for every customer of the level.
class CashPlayShopping : public platform::Cloneable<CashPlayShopping, platform::Script> {
public:
    using ObjectRef = platform::ObjectRef;

    ObjectRef AdsObj;
    ObjectRef TargetPannel;
    std::vector<ObjectRef> ShopAbleObjects;
    std::vector<ObjectRef> ThingsTobuyPlace;
    int randThing = 0;
    int randNoGoods = 0;
    std::vector<ObjectRef> CloneItemToBuy;
    ObjectRef MakeChildItemPanal;
    ObjectRef Customer;
    ObjectRef CashierSceneOff;
    ObjectRef ControllerOff;
    ObjectRef ShopOn;
    std::vector<ObjectRef> CartinThings;
    ObjectRef Cart;
    ObjectRef ButtonsController;
    platform::Vec2 PositionItemInCart;
    ObjectRef ItemsinCart;
    platform::Ref<platform::TextLabel> CustomersTargetText;
    platform::Ref<platform::TextLabel> LevelNoText;
    ObjectRef CashShop;
    platform::Ref<RandUniqueNumber> randObject;

    static inline std::int32_t BuyCounter = 0;
    static inline std::int32_t TotalNoOfCustomers = 0;

    void OnEnable() override;
    void Start() override;
    void PlayTarrgetWindow();
    void SpwanToBuy();
    void BuyItem();
    platform::Sequence CashierShow();
    void BackToMenu();

    const char* TypeName() const override { return "CashPlayShopping"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void SetUpLevelTarget();
    void MakeListItem(int i);
    void MakeCartItem(int i);
};
