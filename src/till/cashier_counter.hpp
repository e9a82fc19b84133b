#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/particle_effect.hpp"
#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"
#include "platform/vec.hpp"

class CashPlayShopping;

// The till: level set-up, the customers with their goods and price tags on the belt, the
// calculator keypad, the counter shop and the pause, replay, next, back and sound buttons.
// The scene fills the references; the bag, purse, money box and next-customer scripts read
// and write some of its fields.
class CashierCounter : public platform::Cloneable<CashierCounter, platform::Script> {
public:
    using ObjectRef = platform::ObjectRef;
    using LabelRef = platform::Ref<platform::TextLabel>;

    ObjectRef HandTotal;
    ObjectRef LolipopButton;
    ObjectRef NoMoneyBag;
    ObjectRef NoMoneyLoli;
    int MaxOrder = 0;
    int MinOrder = 0;
    ObjectRef NoBagText;
    platform::Ref<platform::ParticleEffect> BagBuyParti;
    ObjectRef NextSceneButton;
    LabelRef TotalCoinsText;
    LabelRef EarnedCoinsText;
    ObjectRef EnterAmountandPlus;
    ObjectRef TapOnCustomer;
    ObjectRef key0, key1, key2, key3, key4, key5, key6, key7, key8, key9;
    ObjectRef keyplus;
    ObjectRef keydot;
    ObjectRef keyClear;
    ObjectRef keyTotal;
    ObjectRef BalanceWord;
    LabelRef CalculatorBillText;
    LabelRef CalculatorBalanceText;
    int TotalAmount = 0;
    int CustomerGaveAmount = 0;
    ObjectRef MoneyBox;
    ObjectRef ShoppingBag;
    std::vector<ObjectRef> Customers;
    int randCustomer = 0;
    platform::Vec2 SpawanPosCus;
    ObjectRef CloneCustomer;
    int RandGoodsNo = 0;
    ObjectRef CustomerGivingCash;
    LabelRef CustomerGave;
    platform::Vec2 CashtoGivePlace;
    ObjectRef CloneNotes;
    std::vector<ObjectRef> Notes;
    int CustomerWillGive = 0;
    std::vector<ObjectRef> Products;
    int randProduct = 0;
    platform::Vec2 SpawnPosProd;
    ObjectRef CloneProduct;
    std::vector<ObjectRef> PricesTag;
    int randPriceTag = 0;
    platform::Vec2 SpawanPriceTag;
    ObjectRef ClonePriceTag;
    LabelRef BagsCountertxt;
    LabelRef RebotCountertxt;
    LabelRef LolipopCountertxt;
    LabelRef SmallMachinetxt;
    ObjectRef ProductSlider;
    LabelRef TotalCashText;
    ObjectRef TargetWindowDialog;
    LabelRef BagsCounterTargetWindowText;
    LabelRef RebotCounterTargetWindowText;
    LabelRef LolipopCounterTargetWindowText;
    LabelRef LevelNoText;
    LabelRef CustomersTargetText;
    int BagsCounter = 0;
    int RebotCounter = 0;
    int LolipopCounter = 0;
    ObjectRef SmallBagBuy;
    platform::Vec2 SmallBagPos;
    ObjectRef SmallBagClone;
    ObjectRef BagBtn, RebotBtn, LolipopBtn, PlayBtn;
    ObjectRef PauseMenuDialog;
    ObjectRef PauseButton;
    ObjectRef SoundOn, SoundOff;
    ObjectRef HandProductToBagIndication;
    ObjectRef HandMoneyToBankIndication;
    ObjectRef LevelFailedDailog;
    ObjectRef TimmerMover;
    // The robot that carries each keyed good into the bag, shown while one is bought for
    // this level; the bag's two pictures (its own, and the paper bag given when none is left).
    ObjectRef RobotHelper;
    ObjectRef PaperBag;
    // Shown above a customer who has been given a lollipop.
    ObjectRef DelightedCustomer;
    platform::Ref<CashPlayShopping> CashPlayObject;

    // Shared counters: one value per process, kept across scene loads (ResetGameState in
    // scenes/game_reset.hpp sets every class-level counter back; add new ones there).
    static inline std::int32_t TotalNoOfCustomers = 0;
    static inline std::int32_t NoOfGoods = 0;
    static inline std::int32_t ProductCounter = 0;
    static inline std::int32_t ProductNo = 0;
    static inline std::int32_t NoOfNotesToSumbit = 0;
    static inline std::int32_t TotalMoneyUser = 0;
    static inline std::int32_t BagCost = 0;
    static inline std::int32_t RobotCost = 0;
    static inline std::int32_t LolipopCost = 0;
    // The child's slips in the current level (a wrong digit, a dot, a clear, plus out of
    // turn, a thing dropped where it does not belong); the level's stars come from it.
    // Cleared when a level begins.
    static inline std::int32_t SlipsInLevel = 0;
    // What slipped shakes: the thing touched, or else the key pressed last.
    static void CountSlip(const std::string& what, platform::GameObject* touched = nullptr);
    // Whether the goods on the counter have stopped and wait for their price to be keyed.
    bool PriceKeyOffered() const { return priceDue_ != 0; }

    void Start() override;
    void Update() override;

    // Buttons.
    void PauseGameBtn();
    void PlayGameButton();
    void BackToMenu();
    void BackToSelection();
    void NextLevelLoad();
    void ReplayGameButton();
    void SoundOnPress();
    void SoundOffPress();
    void PlayTarrgetWindow();

    // Customers, goods and price tags.
    void SpawnCustomer();
    void SpawnProduct();
    void SpawnPriceTag();
    // How a customer comes in: the wait before setting off and the walk to the counter.
    struct Entrance {
        double waitSeconds;
        double walkSeconds;
    };
    platform::Sequence CusSpwaner(Entrance entrance);
    platform::Sequence ProductsSpawn();
    platform::Sequence PriceTagSpawn();

    // Keypad.
    void KeyPress0();
    void KeyPress1();
    void KeyPress2();
    void KeyPress3();
    void KeyPress4();
    void KeyPress5();
    void KeyPress6();
    void KeyPress7();
    void KeyPress8();
    void KeyPress9();
    void KeyPressDot();
    void KeyPressClear();
    platform::Sequence KeyPressPlus();
    // A touch on the plus key, answered or not: one its message did not answer came while the
    // key took no presses, and is a slip.
    void PlusKeyTouched();
    void KeyPressTotal();
    void ClickCustomer();
    static int RoundUp(int toRound);

    // Counter shop.
    platform::Sequence BuyBag();
    void BuyRebot();
    void BuyLolipop();
    void LoliPopClicked();
    // Whether a lollipop the player owns can go to a customer now: one is at the counter and
    // has none yet.
    bool CanGiveLollipop() const;

    const char* TypeName() const override { return "CashierCounter"; }

protected:
    void Messages(platform::MessageTable& table) override;

private:
    // Set-up.
    bool InShoppingMode() const;
    void StartCashierLevel();
    void StartShoppingCustomer();
    void ResetTill();
    void SetSpawnPositions();
    void LoadStock();
    void SetPrices();
    void RunUnlockStep();

    // Goods on the belt.
    // A copy, at that place, of a template drawn at random from the list (drawn: its index);
    // nothing when the list has no template there.
    platform::ObjectRef CopyDrawn(const std::vector<platform::ObjectRef>& list, int& drawn,
                                  platform::Vec2 at);
    platform::ObjectRef CopyRandomGoods();
    platform::ObjectRef CopyShoppingListGoods();
    void OfferPriceTagKey();
    void SetBeltRunning(bool on);

    // Keypad.
    std::array<const ObjectRef*, 10> DigitKeys() const;
    void PressDigit(int digit);
    // The plus key takes presses and pulses; the digits stop pulsing.
    void OfferPlus();
    void StopDigitPulses();
    void WithdrawPlus();
    void PulsePriceKey();
    bool DisplayHoldsPriceDue() const;
    void DisableDigitAndTotalKeys();
    void LayCustomerNotes();
    platform::Vec2 NoteSize() const;

    // Pause: the keys switched off while the game stands still, given back on resume.
    std::array<const ObjectRef*, 12> PausableKeys() const;
    void RememberKeysForResume();
    void DisableKeysWhilePaused();
    void GiveBackKeysAfterPause();
    std::vector<ObjectRef> keysToGiveBack_;

    // The price of the goods waiting on the counter to be keyed, 0 when none is; whether the
    // customer has laid the notes and the total key is due.
    int priceDue_ = 0;
    bool totalDue_ = false;
    // The pointer's press count when plus last took a press, to tell a refused touch.
    long plusPressTaken_ = -1;

    // Shop.
    void ShowLollipopControl();
    // The stock and the coins go into the save file together.
    void SaveStockAndCoins();
    void ShowRobot();
    void HelpWithRobot();
    void ChooseBagPicture();
    platform::Sequence GiveLollipop();
    bool customerHasLollipop_ = false;

    // Whether a customer has come in since the scene started: the first one hurries.
    bool customerCameBefore_ = false;
    // Whether the customer has reached the counter (a lollipop waits for that).
    bool customerAtCounter_ = false;
};
