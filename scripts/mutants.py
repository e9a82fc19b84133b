#!/usr/bin/env python3
"""One-line mutants of the game's rules, each built and run against the test program.

Every mutant below changes one line of the game: a rule bent the way a slip of the pen would
bend it. Each is applied in a scratch copy of the project (never in this tree), the test program
is built incrementally and run until its first failing test. A mutant is

  caught     a test failed (or the run hung past the time limit),
  compiler   the build failed: caught by the compiler, counted on its own,
  survived   every test passed: either a rule no test holds, or a change that plays the same,
  missing    its line is not in the code any more (the table wants updating).

    scripts/mutants.py                 # every mutant, 4 scratch copies, the working tree's code
    scripts/mutants.py -j2 --area gate # only the gate's mutants
    scripts/mutants.py --rev HEAD~3    # the code of another commit
    scripts/mutants.py --check         # only says which lines are missing
    scripts/mutants.py --rev OLD --json before.json --spread --minutes 20   # a time-boxed run
    scripts/mutants.py --since before.json   # after new tests: only what survived before runs

The scratch copies live in /tmp/tinytill-mutants (--work) and are kept between runs, so a
second run builds only what changed. Standard library only; it need not run in CI.
"""

import argparse
import collections
import concurrent.futures
import itertools
import json
import os
import shutil
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (area, file below src/, the exact text of (part of) one line, its replacement)
MUTANTS = [
    # money: coins, prices, notes, change
    ("money", "till/cashier_counter_shop.cpp", "if (TotalMoneyUser < BagCost) {", "if (TotalMoneyUser <= BagCost) {"),
    ("money", "till/cashier_counter_shop.cpp", "    TotalMoneyUser -= BagCost;", "    TotalMoneyUser -= BagCost + 1;"),
    ("money", "till/cashier_counter_shop.cpp", "if (TotalMoneyUser < RobotCost) return;", "if (TotalMoneyUser <= RobotCost) return;"),
    ("money", "till/cashier_counter_shop.cpp", "    TotalMoneyUser -= RobotCost;", "    TotalMoneyUser -= 0;"),
    ("money", "till/cashier_counter_shop.cpp", "if (TotalMoneyUser < LolipopCost) {", "if (TotalMoneyUser <= LolipopCost) {"),
    ("money", "till/cashier_counter_shop.cpp", "    save.UserValue = TotalMoneyUser;", "    save.UserValue = save.UserValue;"),
    ("money", "till/cashier_counter_setup.cpp", "    BagCost = 10;", "    BagCost = 20;"),
    ("money", "till/cashier_counter_setup.cpp", "    LolipopCost = 200;", "    LolipopCost = 199;"),
    ("money", "till/cashier_counter_setup.cpp", "    TotalMoneyUser = GameSaveData::Instance->UserValue;", "    TotalMoneyUser = 0;"),
    ("money", "till/cashier_counter_keypad.cpp", "constexpr std::array<NoteKind, 3> kPayingNotes{{{5, 50}, {4, 20}, {3, 10}}};", "constexpr std::array<NoteKind, 3> kPayingNotes{{{4, 20}, {5, 50}, {3, 10}}};"),
    ("money", "till/cashier_counter_keypad.cpp", "for (; left >= kind.value; left -= kind.value) {", "for (; left > kind.value; left -= kind.value) {"),
    ("money", "till/cashier_counter_keypad.cpp", "    if (r == 0) return toRound;", "    if (r == 0) return toRound + 10;"),
    ("money", "till/cashier_counter_keypad.cpp", "return CheckedSum(std::int64_t{toRound} + 10 - r).value_or(toRound);", "return CheckedSum(std::int64_t{toRound} + 10).value_or(toRound);"),
    ("money", "till/cashier_counter_keypad.cpp", "TotalAmount = CheckedSum(std::int64_t{CustomerWillGive} - TotalAmount).value_or(TotalAmount);", "TotalAmount = CheckedSum(std::int64_t{TotalAmount} - CustomerWillGive).value_or(TotalAmount);"),
    ("money", "till/cashier_counter_keypad.cpp", "    TotalAmount += priceDue_;", "    TotalAmount = priceDue_;"),
    ("money", "till/cashier_counter_keypad.cpp", "if (totalDue_ || TotalAmount <= 0 || CustomerWillGive != 0) return;", "if (totalDue_ || TotalAmount < 0 || CustomerWillGive != 0) return;"),
    ("money", "till/cashier_counter_keypad.cpp", "    if (!totalDue_) return;", "    if (false) return;"),
    ("money", "till/cashier_counter_keypad.cpp", "    return shown && *shown == priceDue_;", "    return shown.has_value();"),
    ("money", "till/cashier_counter_keypad.cpp", "if (error != std::errc() || stop != end) return std::nullopt;", "if (error != std::errc()) return std::nullopt;"),
    ("money", "till/collect_cash_trigger.cpp", "    {2, {1, 0, -1}, 1},", "    {2, {0, 1, -1}, 1},"),
    ("money", "till/collect_cash_trigger.cpp", "    {1, {2, -1, -1}, 2},", "    {1, {1, -1, -1}, 2},"),
    ("money", "till/collect_cash_trigger.cpp", "} else if (change >= 1 && change <= 9) {", "} else if (change >= 1 && change < 9) {"),
    ("money", "till/call_again_all.cpp", "    GameSaveData::Instance->UserValue = CashierCounter::TotalMoneyUser;", "    GameSaveData::Instance->UserValue = EarnMoney;"),
    ("money", "core/progress_limits.cpp", "return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, kMin, kMax));", "return static_cast<std::int32_t>(sum);"),

    # stars
    ("stars", "core/stars_rule.cpp", "    if (2 * s <= c) return 3;", "    if (2 * s < c) return 3;"),
    ("stars", "core/stars_rule.cpp", "    if (s <= 2 * c) return 2;", "    if (s < 2 * c) return 2;"),
    ("stars", "core/stars_rule.cpp", "const std::int64_t c = std::max<std::int32_t>(customers, 1);", "const std::int64_t c = customers;"),
    ("stars", "till/call_again_all.cpp", "    stars = std::max(stars, GameManager::Instance().StarsOfLevel);", "    stars = GameManager::Instance().StarsOfLevel;"),
    ("stars", "till/call_again_all.cpp", "    return game.GamebyCash ? game.totalCustomer : CashierCounter::TotalNoOfCustomers;", "    return CashierCounter::TotalNoOfCustomers;"),
    ("stars", "till/call_again_all.cpp", "    switches::SetShown(Star3, stars >= 3);", "    switches::SetShown(Star3, stars >= 2);"),
    ("stars", "till/call_again_all.cpp", "if (level < 1 || level > static_cast<std::int32_t>(category->stars.size())) return;", "if (level < 1) return;"),
    ("stars", "till/cashier_counter_setup.cpp", "    SlipsInLevel = 0;\n\n    GameManager& game", "    \n\n    GameManager& game"),
    ("stars", "till/cashier_counter_setup.cpp", "    SlipsInLevel = 0;\n    const int k = SelectionScene::LevelNo;", "    const int k = SelectionScene::LevelNo;"),
    ("stars", "menus/stars_work.cpp", "        const std::size_t category = slot / kLevelsPerCategory;", "        const std::size_t category = 0;"),
    ("stars", "menus/stars_work.cpp", "        const std::size_t level = slot % kLevelsPerCategory;", "        const std::size_t level = slot;"),
    ("stars", "menus/stars_work.cpp", "    switches::SetShown(nostars[slot], stars < 1 || stars > 3);", "    switches::SetShown(nostars[slot], stars < 1);"),
    ("stars", "menus/stars_work.cpp", "    switches::SetShown(threestarlev1[slot], stars == 3);", "    switches::SetShown(threestarlev1[slot], stars >= 3);"),
    ("stars", "menus/level_selection.cpp", "i < static_cast<std::int32_t>(listValues.size()) ? std::clamp(listValues[i], 0, 3) : 0;", "i < static_cast<std::int32_t>(listValues.size()) ? listValues[i] : 0;"),
    ("stars", "menus/level_selection.cpp", "switches::SetShown(level.starsList[badge], static_cast<std::int32_t>(badge) == stars);", "switches::SetShown(level.starsList[badge], static_cast<std::int32_t>(badge) <= stars);"),

    # unlocks: levels and categories
    ("unlocks", "till/call_again_all.cpp", "    if (category->unlocked == category->playing) category->unlocked += 1;", "    if (category->unlocked <= category->playing) category->unlocked += 1;"),
    ("unlocks", "till/call_again_all.cpp", "    if (category->unlocked == category->playing) category->unlocked += 1;", "    category->unlocked += 1;"),
    ("unlocks", "till/call_again_all.cpp", "    if (SelectionScene::LevelNo != 10 ||", "    if (SelectionScene::LevelNo < 9 ||"),
    ("unlocks", "till/call_again_all.cpp", "        GameManager::Instance().currentLevel != save.LockMainButtons)", "        GameManager::Instance().currentLevel > save.LockMainButtons)"),
    ("unlocks", "till/call_again_all.cpp", "        return CategoryProgress{save.unlockLevel2, game.currentforlevel2, save.saveStarsValue2};", "        return CategoryProgress{save.unlockLevel1, game.currentforlevel2, save.saveStarsValue2};"),
    ("unlocks", "till/cashier_counter_setup.cpp", "    if (GameManager::Instance().currentLevel != GameSaveData::Instance->unlockLevel) return;", "    if (GameManager::Instance().currentLevel > GameSaveData::Instance->unlockLevel) return;"),
    ("unlocks", "till/cashier_counter_setup.cpp", "    if (k != kLastLevel) return;", "    if (k < kLastLevel - 1) return;"),
    ("unlocks", "till/cashier_counter_setup.cpp", "    if (k == kLastLevel) RunUnlockStep();", "    RunUnlockStep();"),
    ("unlocks", "till/cashier_counter_setup.cpp", "    if (game.lev1 || game.lev2) game.CountCustomers = 0;", "    if (game.lev1) game.CountCustomers = 0;"),
    ("unlocks", "menus/level_selection.cpp", "        const bool open = i < levelUnlockData;", "        const bool open = i <= levelUnlockData;"),
    ("unlocks", "menus/main_lock.cpp", "        const bool playable = static_cast<long>(i) < open;", "        const bool playable = static_cast<long>(i) <= open;"),
    ("unlocks", "menus/main_lock.cpp", "        if (i < unbuttons.size()) switches::SetShown(unbuttons[i], !playable);", "        if (i < unbuttons.size()) switches::SetShown(unbuttons[i], false);"),
    ("unlocks", "core/game_manager.cpp", "    if (lev2) currentforlevel2 = level;", "    if (lev2) currentforlevel1 = level;"),
    ("unlocks", "core/game_manager.cpp", "    if (level < 1 || level > static_cast<int>(std::size(kPerLevel))) return nullptr;", "    if (level < 1) return nullptr;"),

    # bags
    ("bags", "till/cashier_counter_shop.cpp", "    BagsCounter = progress::SaturatingAdd(BagsCounter, 1);", "    BagsCounter = progress::SaturatingAdd(BagsCounter, 2);"),
    ("bags", "till/cashier_counter_shop.cpp", "    save.UserBags = BagsCounter;", "    save.UserBags = save.UserBags;"),
    ("bags", "till/cashier_counter_shop.cpp", "    const bool paper = BagsCounter <= 0;", "    const bool paper = BagsCounter < 0;"),
    ("bags", "till/purse_trigger.cpp", "    if (counter.BagsCounter > 0) --counter.BagsCounter;", "    --counter.BagsCounter;"),
    ("bags", "till/purse_trigger.cpp", "    if (counter.BagsCounter > 0) --counter.BagsCounter;", "    if (counter.BagsCounter > 1) --counter.BagsCounter;"),
    ("bags", "till/cashier_counter_setup.cpp", "    BagsCounter = std::max(0, GameSaveData::Instance->UserBags);", "    BagsCounter = GameSaveData::Instance->UserBags;"),
    ("bags", "till/call_again_all.cpp", "    if (CashierObj) GameSaveData::Instance->UserBags = CashierObj->BagsCounter;", "    if (false) GameSaveData::Instance->UserBags = CashierObj->BagsCounter;"),
    ("bags", "till/bag_trigger.cpp", "    if (CashierCounter::ProductCounter != CashierCounter::NoOfGoods) {", "    if (CashierCounter::ProductCounter < CashierCounter::NoOfGoods - 1) {"),

    # robot and lollipops
    ("bags", "till/cashier_counter_shop.cpp", "    if (LolipopCounter <= 0 || customerHasLollipop_ || !CloneCustomer || !customerAtCounter_)", "    if (LolipopCounter <= 0 || !CloneCustomer || !customerAtCounter_)"),
    ("bags", "till/cashier_counter_shop.cpp", "    if (LolipopCounter <= 0 || customerHasLollipop_ || !CloneCustomer || !customerAtCounter_)", "    if (LolipopCounter < 0 || customerHasLollipop_ || !CloneCustomer || !customerAtCounter_)"),
    ("bags", "till/cashier_counter_shop.cpp", "    if (LolipopCounter <= 0 || customerHasLollipop_ || !CloneCustomer || !customerAtCounter_)", "    if (LolipopCounter <= 0 || customerHasLollipop_ || !CloneCustomer)"),
    ("bags", "till/cashier_counter_shop.cpp", "    switches::SetShown(LolipopButton, LolipopCounter > 0);", "    switches::SetShown(LolipopButton, LolipopCounter >= 0);"),
    ("bags", "till/cashier_counter_shop.cpp", "    if (RebotCounter <= 0 || !CloneProduct || !ShoppingBag) return;", "    if (!CloneProduct || !ShoppingBag) return;"),
    ("bags", "till/cashier_counter_shop.cpp", "        switches::SetShown(NoMoneyLoli, true);", "        switches::SetShown(NoMoneyLoli, false);"),
    ("bags", "till/cashier_counter_setup.cpp", "    LolipopCounter = std::max(0, GameSaveData::Instance->userLolipops);", "    LolipopCounter = GameSaveData::Instance->userLolipops;"),

    # receivers: the bag, the money box, the purse
    ("receivers", "till/bag_trigger.cpp", "    if (!Spawner || Spawner->CloneProduct.get() != &other) return;", "    if (!Spawner) return;"),
    ("receivers", "till/bag_trigger.cpp", "    if (!drag || !drag->enabled()) return;", "    if (!drag) return;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (!note || CashierCounter::NoOfNotesToSumbit == NoteCounter) return false;", "    if (!note) return false;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (note->tag != gameObject().tag) return false;", "    if (note->tag.empty()) return false;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (CashierCounter::NoOfNotesToSumbit != NoteCounter) co_return;", "    if (CashierCounter::NoOfNotesToSumbit < NoteCounter) co_return;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (countedNote) return true;", "    if (true) return true;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (CashierCounter::NoOfNotesToSumbit != 0 || paidWithoutNotes_) return false;", "    if (paidWithoutNotes_) return false;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    if (CashierCounter::NoOfNotesToSumbit != 0 || paidWithoutNotes_) return false;", "    if (CashierCounter::NoOfNotesToSumbit != 0) return false;"),
    ("receivers", "till/collect_cash_trigger.cpp", "    switches::SetColliderEnabled(PurseBoxOn, true);", "    switches::SetColliderEnabled(PurseBoxOn, false);"),
    ("receivers", "till/purse_trigger.cpp", "    if (!drag || !drag->enabled()) return false;", "    if (!drag) return false;"),
    ("receivers", "till/purse_trigger.cpp", "    if (other.tag == kChangeTag) return CountNotes < NoteGiveCount;", "    if (other.tag == kChangeTag) return CountNotes <= NoteGiveCount;"),
    ("receivers", "till/purse_trigger.cpp", "    if (other.tag == kBillTag) return CountNotes == NoteGiveCount && BillClone.get() == &other;", "    if (other.tag == kBillTag) return CountNotes == NoteGiveCount;"),
    ("receivers", "till/purse_trigger.cpp", "    if (other.tag == kBillTag) return CountNotes == NoteGiveCount && BillClone.get() == &other;", "    if (other.tag == kBillTag) return BillClone.get() == &other;"),
    ("receivers", "till/purse_trigger.cpp", "    if (CountNotes == NoteGiveCount) GentrateBil();", "    if (CountNotes >= NoteGiveCount) GentrateBil();"),
    ("receivers", "till/purse_trigger.cpp", "    if (CountNotes != NoteGiveCount + 1) co_return;", "    if (CountNotes < NoteGiveCount) co_return;"),
    ("receivers", "till/call_again_all.cpp", "        if (CustomerCount < CashierCounter::TotalNoOfCustomers) {", "        if (CustomerCount <= CashierCounter::TotalNoOfCustomers) {"),
    ("receivers", "till/call_again_all.cpp", "        if (game.CountCustomers < game.totalCustomer) {", "        if (game.CountCustomers <= game.totalCustomer) {"),
    ("receivers", "till/call_again_all.cpp", "    if (!GameManager::Instance().GamebyCash) CustomerCount = 1;", "    if (!GameManager::Instance().GamebyCash) CustomerCount = 0;"),
    ("receivers", "till/call_again_all.cpp", "    CollectCashTrigger::NoteCounter = 0;", "    "),

    # slips
    ("slips", "till/cashier_counter_keypad.cpp", "    if (priceDue_ != 0 && digit == priceDue_) {", "    if (digit == priceDue_) {"),
    ("slips", "till/cashier_counter_keypad.cpp", "void CashierCounter::KeyPressDot() {\n    CountSlip();", "void CashierCounter::KeyPressDot() {\n    "),
    ("slips", "till/cashier_counter_keypad.cpp", "void CashierCounter::KeyPressClear() {\n    CountSlip();", "void CashierCounter::KeyPressClear() {\n    "),
    ("slips", "till/cashier_counter_keypad.cpp", "        if (priceDue_ != 0) CountSlip();", "        "),
    ("slips", "till/cashier_counter_keypad.cpp", "    if (!DisplayHoldsPriceDue()) {\n        CountSlip();", "    if (!DisplayHoldsPriceDue()) {\n        "),
    ("slips", "till/cashier_counter_keypad.cpp", "    ++SlipsInLevel;\n    platform::GameObject* what", "    platform::GameObject* what"),
    ("slips", "till/cashier_counter_keypad.cpp", "    if (plusPressTaken_ == engine().pointer().presses()) return;", "    if (true) return;"),
    ("slips", "till/cashier_counter_keypad.cpp", "    if (plusPressTaken_ == engine().pointer().presses()) return;", "    "),
    ("slips", "till/drag_behaviour.cpp", "        if (CountsStraySlips() && Distance(gameObject().position(), ReleasePlace()) > kStraySlip)", "        if (false)"),
    ("slips", "till/drag_behaviour.cpp", "        if (CountsStraySlips() && Distance(gameObject().position(), ReleasePlace()) > kStraySlip)", "        if (Distance(gameObject().position(), ReleasePlace()) > kStraySlip)"),
    ("slips", "till/drag_behaviour.cpp", "    if (!onAtPress_) engine().pointer().Slip(engine(), gameObject());", "    "),

    # the grown-up gate
    ("gate", "parents/gate_puzzle.cpp", "    return a != b && inRange(a) && inRange(b) && numbers[a] + numbers[b] == sum;", "    return inRange(a) && inRange(b) && numbers[a] + numbers[b] == sum;"),
    ("gate", "parents/gate_puzzle.cpp", "    while (first * 2 == puzzle.sum);", "    while (false);"),
    ("gate", "parents/gate_puzzle.cpp", "[&](int c) { return c == n || c + n == puzzle.sum; });", "[&](int c) { return c == n; });"),
    ("gate", "parents/gate_puzzle.cpp", "[&](int c) { return c == n || c + n == puzzle.sum; });", "[&](int c) { return c + n == puzzle.sum; });"),
    ("gate", "parents/gate_tile.cpp", "    if (chosen_) return;", "    "),
    ("gate", "parents/gate_tile.cpp", "        platform::HitTest(engine(), engine().pointer().worldPosition()) != &gameObject())", "        false)"),
    ("gate", "parents/gate_tile.cpp", "    if (heldFor_ < kHoldSeconds) return;", "    if (heldFor_ < kHoldSeconds / 2) return;"),
    ("gate", "parents/gate_tile.cpp", "    if (!holding_) return;\n    holding_ = false;\n    ShowProgress(0);", "    holding_ = false;\n    ShowProgress(0);"),
    ("gate", "parents/gate_tile.cpp", "    const float dt = engine().time().unscaledDeltaTime;", "    const float dt = engine().time().deltaTime;"),
    ("gate", "parents/grown_up_gate.cpp", "    if (!puzzle_.IsPartOfAnswer(index) || (firstPick_ >= 0 && !puzzle_.IsAnswer(firstPick_, index)))", "    if (!puzzle_.IsPartOfAnswer(index))"),
    ("gate", "parents/grown_up_gate.cpp", "    if (!puzzle_.IsPartOfAnswer(index) || (firstPick_ >= 0 && !puzzle_.IsAnswer(firstPick_, index)))", "    if (firstPick_ >= 0 && !puzzle_.IsAnswer(firstPick_, index))"),
    ("gate", "parents/grown_up_gate.cpp", "    if (++round_ < kRounds) return NewQuestion();", "    if (++round_ < 1) return NewQuestion();"),
    ("gate", "parents/grown_up_gate.cpp", "    if (!isOpen()) return;", "    "),
    ("gate", "parents/grown_up_gate.cpp", "    target_ = {};\n    message_.clear();", "    message_.clear();"),

    # settings: the settings file and the children's profiles
    ("settings", "core/settings.cpp", "    return name.size() <= kMaxNameBytes && HasNoControlCharacters(name);", "    return name.size() <= kMaxNameBytes + 1 && HasNoControlCharacters(name);"),
    ("settings", "core/settings.cpp", "    return name.size() <= kMaxNameBytes && HasNoControlCharacters(name);", "    return HasNoControlCharacters(name);"),
    ("settings", "core/settings.cpp", "[](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });", "[](char c) { return static_cast<unsigned char>(c) < 0x10 || c == 0x7f; });"),
    ("settings", "core/settings.cpp", "[](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });", "[](char c) { return static_cast<unsigned char>(c) < 0x20; });"),
    ("settings", "core/settings.cpp", "    if (folder.size() > 32 || folder == \".\" || folder == \"..\") return false;", "    if (folder.size() > 33 || folder == \".\" || folder == \"..\") return false;"),
    ("settings", "core/settings.cpp", "    if (folder.size() > 32 || folder == \".\" || folder == \"..\") return false;", "    if (folder.size() > 32) return false;"),
    ("settings", "core/settings.cpp", "        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';\n    });\n}\n\nbool IsDayKey", "        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '/';\n    });\n}\n\nbool IsDayKey"),
    ("settings", "core/settings.cpp", "        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';\n    });\n}\n\nbool IsDayKey", "        return c != '/';\n    });\n}\n\nbool IsDayKey"),
    ("settings", "core/settings.cpp", "    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;", "    if (day.size() != 10) return false;"),
    ("settings", "core/settings.cpp", "    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;", "    if (day.size() < 10 || day[4] != '-' || day[7] != '-') return false;"),
    ("settings", "core/settings.cpp", "    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})", "    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8})"),
    ("settings", "core/settings.cpp", "            seconds.get<double>() > 24 * 3600) {", "            seconds.get<double>() >= 24 * 3600) {"),
    ("settings", "core/settings.cpp", "        if (folderTaken) {", "        if (false) {"),
    ("settings", "core/settings.cpp", "    fields.Int(\"lastCategory\", 0, 3, profile.lastCategory);", "    fields.Int(\"lastCategory\", 0, 4, profile.lastCategory);"),
    ("settings", "core/settings.cpp", "    fields.Int(\"currentProfile\", 0, static_cast<int>(s.profiles.size()) - 1, s.currentProfile);", "    fields.Int(\"currentProfile\", 0, static_cast<int>(s.profiles.size()), s.currentProfile);"),
    ("settings", "core/settings.cpp", "    fields.String(\"rateAddress\", HasNoControlCharacters, s.rateAddress);", "    fields.String(\"rateAddress\", [](const std::string&) { return true; }, s.rateAddress);"),
    ("settings", "parents/profiles.cpp", "    if (category < 1 || category > 3) return;", "    if (category < 1 || category > 4) return;"),
    ("settings", "parents/profiles.cpp", "    if (static_cast<int>(settings.profiles.size()) >= kMaxProfiles) return std::nullopt;", "    if (static_cast<int>(settings.profiles.size()) > kMaxProfiles) return std::nullopt;"),
    ("settings", "parents/profiles.cpp", "    return profile.folder.empty() ? data : platform::JoinPath(data, profile.folder);", "    return profile.folder.empty() ? data : profile.folder;"),

    # the save file
    ("save", "core/save_file_format.cpp", "        if (major != kMajorVersion || minor != kMinorVersion) in_.Fail(\"unknown format version\");", "        if (major != kMajorVersion) in_.Fail(\"unknown format version\");"),
    ("save", "core/save_file_format.cpp", "        if (major != kMajorVersion || minor != kMinorVersion) in_.Fail(\"unknown format version\");", "        if (minor != kMinorVersion) in_.Fail(\"unknown format version\");"),
    ("save", "core/save_file_format.cpp", "        if (known != kMemberCount) in_.Fail(\"a member of the progress record is missing\");", "        if (known > kMemberCount) in_.Fail(\"a member of the progress record is missing\");"),
    ("save", "core/save_file_format.cpp", "            if (!names.insert(member.name).second) in_.Fail(\"a member appears twice\");", "            names.insert(member.name);"),
    ("save", "core/save_file_format.cpp", "        if (in_.remaining() != 0) in_.Fail(\"bytes after the message end\");", "        "),
    ("save", "core/save_file_format.cpp", "        if (id <= 0 || id == rootId_ || pendingLists_.contains(id))", "        if (id <= 0 || pendingLists_.contains(id))"),
    ("save", "core/save_file_format.cpp", "        if (length < 0 || static_cast<std::size_t>(length) > in_.remaining() / 4)", "        if (length < 0)"),
    ("save", "core/game_data_helper.cpp", "    if (filePath != data && !filePath.starts_with(platform::JoinPath(data, \"\"))) filePath = data;", "    "),
    ("save", "till/call_again_all.cpp", "    GameDataHelper::SaveProgess();\n    parents::CountLevelPlayed();", "    parents::CountLevelPlayed();"),
    ("save", "parents/progress_clearing.cpp", "    if (hadFile && !MoveOver(save, BackupOf(save))) {", "    if (false) {"),
    ("save", "parents/progress_clearing.cpp", "    if (!CanUndoClear(index)) return false;", "    "),

    # touch: the pointer layer and the buttons
    ("touch", "platform/pointer_input.cpp", "    if (hit && OwnedByAnother(*hit, touch)) hit = nullptr;", "    "),
    ("touch", "platform/pointer_input.cpp", "        if (!button->enabled()) Slip(engine, *hit);", "        "),
    ("touch", "platform/pointer_input.cpp", "        if (button->enabled() && slips_ == slipsBefore) ForgetSlips();", "        if (button->enabled()) ForgetSlips();"),
    ("touch", "platform/pointer_input.cpp", "        if (!canvas->enabled() || !canvas->interactable)", "        if (!canvas->enabled())"),
    ("touch", "platform/pointer_input.cpp", "        if (button->actOnRelease && over) button->Click();", "        if (button->actOnRelease) button->Click();"),
    ("touch", "platform/pointer_input.cpp", "        if (over) button->Click();", "        button->Click();"),
    ("touch", "platform/pointer_input.cpp", "    if (!still || !still->activeInHierarchy()) return;", "    if (!still) return;"),
    ("touch", "platform/pointer_input.cpp", "        touches_[touch].over = TakesPresses(*o) && HitTest(engine, world_) == o;", "        touches_[touch].over = TakesPresses(*o);"),
    ("touch", "platform/sprite_button.cpp", "    if (!enabled()) return;\n    GameObject* targetObject", "    GameObject* targetObject"),
    ("touch", "platform/sprite_button.cpp", "    if (!actOnRelease) Click();", "    Click();"),
    ("touch", "platform/canvas_button.cpp", "    if (!enabled() || !interactable || message.empty()) return;", "    if (!enabled() || message.empty()) return;"),
    ("touch", "menus/hold_to_press_button.cpp", "    if (platform::HitTest(engine(), engine().pointer().worldPosition()) != &gameObject()) Cancel();", "    "),
    ("touch", "menus/hold_to_press_button.cpp", "    if (!holding_ || fired_) return;", "    if (!holding_) return;"),

    # selection: categories, levels, the last category, the level's flight
    ("selection", "menus/selection_scene.cpp", "    if (last >= 1 && last <= open) return last;", "    if (last >= 1) return last;"),
    ("selection", "menus/selection_scene.cpp", "    if (last >= 1 && last <= open) return last;", "    if (last >= 1 && last < open) return last;"),
    ("selection", "menus/selection_scene.cpp", "    const std::int32_t open = std::clamp(GameSaveData::Instance->LockMainButtons, 1, 3);", "    const std::int32_t open = std::clamp(GameSaveData::Instance->LockMainButtons, 1, 2);"),
    ("selection", "menus/selection_scene.cpp", "        LastWonCategory == category && LastWonLevel >= 1 ? std::min(LastWonLevel + 1, open) : open;", "        LastWonLevel >= 1 ? std::min(LastWonLevel + 1, open) : open;"),
    ("selection", "menus/selection_scene.cpp", "        LastWonCategory == category && LastWonLevel >= 1 ? std::min(LastWonLevel + 1, open) : open;", "        LastWonCategory == category && LastWonLevel >= 1 ? LastWonLevel + 1 : open;"),
    ("selection", "menus/selection_scene.cpp", "    if (chosenCategory_ == 0) engine().LoadScene(\"Menu\");", "    engine().LoadScene(\"Menu\");"),
    ("selection", "menus/selection_scene.cpp", "    if (chosenCategory_ != 0) return;\n    switches::SetShown(NextBg, false);", "    switches::SetShown(NextBg, false);"),
    ("selection", "menus/selection_scene.cpp", "    if (chosenCategory_ != 0) return;\n    GameManager& game", "    GameManager& game"),
    ("selection", "menus/selection_scene.cpp", "    if (category >= 1 && category <= 3) {", "    if (category >= 1 && category < 3) {"),
    ("selection", "menus/level_selection.cpp", "            const bool mark = category == open && static_cast<std::int32_t>(i) + 1 == level;", "            const bool mark = static_cast<std::int32_t>(i) + 1 == level;"),
    ("selection", "parents/profiles.cpp", "    if (profile.lastCategory == category) return;  // no write for a level of the same list", "    return;"),
    ("selection", "parents/play_clock.cpp", "    return name == \"CashierCounter\" || name == \"Category2\" || name == \"Category3\";", "    return name == \"CashierCounter\" || name == \"Category2\";"),
]


def run(cmd, cwd, timeout=None, env=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=timeout, env=env)


def project_files(rev):
    """The project's files (path -> bytes): the working tree's, or those of a commit."""
    files = {}
    if rev:
        names = run(["git", "ls-tree", "-r", "--name-only", rev], ROOT).stdout.split("\n")
        for name in filter(None, names):
            blob = subprocess.run(["git", "show", f"{rev}:{name}"], cwd=ROOT,
                                  stdout=subprocess.PIPE, check=True).stdout
            files[name] = blob
        return files
    listed = run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], ROOT).stdout
    for name in filter(None, listed.split("\n")):
        path = os.path.join(ROOT, name)
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as f:
                files[name] = f.read()
    return files


def sync_copy(copy, files):
    """Writes only what differs, so the copy's build stays incremental."""
    for name, data in files.items():
        path = os.path.join(copy, name)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    wanted = set(files)
    for top in ("src", "tests"):
        for folder, _, names in os.walk(os.path.join(copy, top)):
            for n in names:
                rel = os.path.relpath(os.path.join(folder, n), copy)
                if rel not in wanted:
                    os.remove(os.path.join(copy, rel))


class Copy:
    """One scratch copy of the project with its own build folder."""

    def __init__(self, work, index, cores):
        self.root = os.path.join(work, f"copy{index}")
        self.build = os.path.join(self.root, "build-mutants")
        self.cores = cores

    def prepare(self, files):
        os.makedirs(self.root, exist_ok=True)
        sync_copy(self.root, files)
        if not os.path.exists(os.path.join(self.build, "build.ninja")):
            r = run(["cmake", "-S", ".", "-B", self.build, "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Release"], self.root)
            if r.returncode:
                sys.exit("cmake failed in " + self.root + ":\n" + r.stdout[-3000:])

    def build_tests(self, timeout=1800):
        r = run(["cmake", "--build", self.build, "--target", "tinytill_tests", "-j",
                 str(self.cores)], self.root, timeout=timeout)
        return r.returncode == 0, r.stdout

    def run_tests(self, timeout):
        env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
        program = os.path.join(self.build, "tests", "tinytill_tests")
        try:
            r = run([program, "--gtest_fail_fast", "--gtest_brief=1"], self.build,
                    timeout=timeout, env=env)
        except subprocess.TimeoutExpired:
            return False, "timeout"
        failed = [line.split("]", 1)[1].strip().split(" ")[0]
                  for line in r.stdout.splitlines() if line.startswith("[  FAILED  ]")]
        return r.returncode == 0, (failed[0] if failed else f"exit {r.returncode}")


def try_mutant(copy, mutant, timeout):
    area, name, find, replace = mutant
    path = os.path.join(copy.root, "src", name)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    if original.count(find) != 1:
        return "missing", f"found {original.count(find)} times"
    try:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original.replace(find, replace))
        built, output = copy.build_tests()
        if not built:
            return "compiler", ""
        passed, detail = copy.run_tests(timeout)
        return ("survived", "") if passed else ("caught", detail)
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original)


def check_only(files, mutants):
    missing = 0
    for area, name, find, _ in mutants:
        text = files.get("src/" + name, b"").decode("utf-8")
        if text.count(find) != 1:
            missing += 1
            print(f"missing ({text.count(find)}x): {area} src/{name}: {find.strip()[:80]}")
    print(f"{len(mutants) - missing} of {len(mutants)} mutants apply")
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=4, help="scratch copies (at most 4)")
    parser.add_argument("--cores", type=int, default=2, help="build jobs per copy")
    parser.add_argument("--rev", help="the code of this commit instead of the working tree")
    parser.add_argument("--work", default="/tmp/tinytill-mutants", help="the scratch copies")
    parser.add_argument("--area", action="append", help="only the mutants of this area")
    parser.add_argument("--timeout", type=int, default=600, help="seconds for one test run")
    parser.add_argument("--json", help="also write the results to this file")
    parser.add_argument("--check", action="store_true", help="only check the table's lines")
    parser.add_argument("--since", help="results of an earlier run (--json): a mutant caught "
                        "then is taken as caught, as tests are only ever added; the rest run")
    parser.add_argument("--resume", help="the printed log of a run cut short: its mutants "
                        "keep their outcome and are not run again")
    parser.add_argument("--minutes", type=float, help="start no mutant after this many minutes")
    parser.add_argument("--spread", action="store_true",
                        help="take the areas in turn, so a run cut short covers every area")
    parser.add_argument("--prepare-only", action="store_true",
                        help="only bring the scratch copies up to date and build them")
    args = parser.parse_args()
    jobs = max(1, min(args.jobs, 4))

    mutants = [m for m in MUTANTS if not args.area or m[0] in args.area]
    files = project_files(args.rev)
    if args.check:
        return check_only(files, mutants)

    copies = [Copy(args.work, i, args.cores) for i in range(jobs)]
    print(f"preparing {jobs} scratch copies in {args.work} ...", flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda c: c.prepare(files), copies))

        def baseline(copy):
            built, output = copy.build_tests(timeout=None)  # the first build takes long
            if not built:
                sys.exit("the unchanged code does not build:\n" + output[-3000:])
            return copy

        list(pool.map(baseline, copies))
    if args.prepare_only:
        return 0
    passed, detail = copies[0].run_tests(args.timeout)
    if not passed:
        sys.exit("the unchanged code fails a test: " + detail)

    earlier = {}
    if args.since:
        with open(args.since) as f:
            for r in json.load(f):
                # Caught then is caught now; not run then is left out now, so that a run cut
                # short is compared with the same mutants.
                if r["outcome"] in ("caught", "compiler", "not run"):
                    earlier[(r["file"], r["find"], r["replace"])] = (r["outcome"], "earlier run")

    if args.resume:
        with open(args.resume) as f:
            for line in f:
                if not line.startswith("[") or "/" not in line.split("]")[0]:
                    continue
                fields = line.split("]", 1)[1].split(None, 2)
                if len(fields) < 3 or not fields[2].startswith("src/"):
                    continue
                outcome, rest = fields[0], fields[2]
                name, shown = rest[4:].split(": ", 1)
                for m in mutants:
                    if m[1] == name and shown.startswith(m[2].strip().splitlines()[0][:70]):
                        earlier[(m[1], m[2], m[3])] = (outcome, "earlier run")
    if args.spread:
        by_area = collections.OrderedDict()
        for m in mutants:
            by_area.setdefault(m[0], []).append(m)
        mutants = [m for group in itertools.zip_longest(*by_area.values()) for m in group if m]

    free = list(copies)
    lock = threading.Lock()
    results = [None] * len(mutants)
    started = time.time()

    def work(index):
        area, name, find, replace = mutants[index]
        if (name, find, replace) in earlier:
            results[index] = earlier[(name, find, replace)]
            return
        if args.minutes and time.time() - started > 60 * args.minutes:
            results[index] = ("not run", "")
            return
        with lock:
            copy = free.pop()
        try:
            outcome, detail = try_mutant(copy, mutants[index], args.timeout)
        finally:
            with lock:
                free.append(copy)
        results[index] = (outcome, detail)
        area, name, find, _ = mutants[index]
        print(f"[{index + 1}/{len(mutants)}] {outcome:9} {area:10} src/{name}: "
              f"{find.strip().splitlines()[0][:70]}  {detail}", flush=True)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(work, range(len(mutants))))

    table = collections.OrderedDict()
    for (area, *_), (outcome, _) in zip(mutants, results):
        table.setdefault(area, collections.Counter())[outcome] += 1
    print(f"\n{'area':12}{'mutants':>8}{'caught':>8}{'compiler':>10}{'survived':>10}"
          f"{'missing':>9}{'not run':>9}")
    total = collections.Counter()
    for area, counts in table.items():
        total.update(counts)
        print(f"{area:12}{sum(counts.values()):8}{counts['caught']:8}{counts['compiler']:10}"
              f"{counts['survived']:10}{counts['missing']:9}{counts['not run']:9}")
    print(f"{'all':12}{sum(total.values()):8}{total['caught']:8}{total['compiler']:10}"
          f"{total['survived']:10}{total['missing']:9}{total['not run']:9}")
    print(f"({time.time() - started:.0f} s)\n\nsurvivors:")
    for (area, name, find, replace), (outcome, _) in zip(mutants, results):
        if outcome == "survived":
            print(f"  {area:10} src/{name}: {find.strip()!r} -> {replace.strip()!r}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump([{"area": m[0], "file": m[1], "find": m[2], "replace": m[3],
                        "outcome": r[0], "detail": r[1]} for m, r in zip(mutants, results)],
                      f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
