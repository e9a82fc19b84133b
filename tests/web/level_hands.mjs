// A child's hands on the browser build's till: the way from the main menu to category 1's
// levels, and a level played at the till with touches until its win dialog. Shared by the
// level and the offline tests.
import assert from 'node:assert/strict';

import { Screen } from './screen.mjs';

// An amount as the screen shows it, in any currency ("3 €", "$30"): its digits.
const digitsOf = (text) => (text ?? '').replace(/[^0-9]/g, '');

export const kList1 = 'FreamAll/LevelSelectionScene1';

const waitFor = Screen.waitFor;

export async function tapWhenReady(page, finger, nameOrPath, seconds = 5) {
  const screen = await waitFor(page, (s) => s.button(nameOrPath), seconds, `button ${nameOrPath}`);
  const button = screen.button(nameOrPath);
  await finger.tap(button.x, button.y);
}

export function levelIsOpen(screen, level) {
  const button = screen.find(`${kList1}/levelButtons${level}`);
  return !!button && button.button && !screen.shown(`levelButtons${level}/lockSprites${level}`);
}

// Main menu → selection; on a new game it opens on category 1's list, the only one open.
export async function openCategoryOne(page, finger) {
  await tapWhenReady(page, finger, 'PlayBtn');
  return waitFor(page, (s) => s.scene === 'SelectMenuType' && s.shown(kList1) &&
                              s.find(`${kList1}/levelButtons1`)?.button, 5, 'category 1');
}

// One step of the till, as a child does it when the screen shows its moment; returns what was
// done, or null when there is nothing to do yet.
async function tillStep(page, finger, screen, sale) {
  const drag = async (thing, target) => {
    await finger.drag(thing, target);
    return true;
  };
  const purse = screen.find('PurseBoxOn');
  if (screen.shown('PauseMenuDialog') && screen.button('ResumeButton')) {
    const b = screen.button('ResumeButton');
    await finger.tap(b.x, b.y);
    return 'resume';
  }
  if (screen.shown('TargetWindowDialog') && screen.button('PlayBtn')) {
    const b = screen.button('PlayBtn');
    await finger.tap(b.x, b.y);
    return 'play';
  }
  if (purse?.collider && screen.shown('HandBillToCustomer') && screen.lastTagged('Bill'))
    return (await drag(screen.lastTagged('Bill'), purse)) && 'bill';
  if (purse?.collider && screen.lastTagged('Change'))
    return (await drag(screen.lastTagged('Change'), purse)) && 'change';
  const moneyBox = screen.find('MoneyBox');
  if (moneyBox?.collider && screen.lastTagged(moneyBox.tag, 'MoneyBox'))
    return (await drag(screen.lastTagged(moneyBox.tag, 'MoneyBox'), moneyBox)) && 'note';
  if (screen.button('keyTotal')) {
    const b = screen.button('keyTotal');
    await finger.tap(b.x, b.y);
    const after = await waitFor(page, (s) => s.label('CalculatorBalanceText') !== null &&
                                              s.label('CalculatorBalanceText') !== '', 5, 'the change');
    assert.equal(Number(digitsOf(after.label('CalculatorBalanceText'))), sale.paid - sale.sum,
                 'the till shows the change');
    sale.sum = 0;
    return 'total';
  }
  const customer = screen.lastTagged('Customer');
  if (customer?.button) {
    await finger.tap(customer.x, customer.y);
    sale.paid = Math.ceil(sale.sum / 10) * 10;
    const after = await waitFor(page, (s) => s.label('CustomerGave'), 5, 'the customer paying');
    assert.equal(digitsOf(after.label('CustomerGave')), String(sale.paid),
                 'the customer pays in tens');
    return 'customer';
  }
  const goods = screen.lastTagged('Goods');
  if (screen.shown('HandProductToBagIndication') && goods?.collider)
    return (await drag(goods, screen.find('ShoppingBag'))) && 'bag';
  if (screen.button('keyplus')) {
    const b = screen.button('keyplus');
    await finger.tap(b.x, b.y);
    sale.sum += sale.keyed;
    await waitFor(page, (s) => s.label('CalculatorBillText') === String(sale.sum), 5,
                  `the sum ${sale.sum} on the display`);
    return 'plus';
  }
  for (let digit = 1; digit <= 9; ++digit) {
    const key = screen.button('key' + digit);
    if (!key?.pulse) continue;
    const price = goods ? screen.labelsUnder(goods).map(digitsOf).find((t) => /^[1-9]$/.test(t))
                        : undefined;
    assert.equal(String(digit), price, 'the key of the price on the tag pulses');
    await finger.tap(key.x, key.y);
    sale.keyed = digit;
    await waitFor(page, (s) => s.label('CalculatorBillText') === String(digit), 5,
                  `${digit} on the display`);
    return 'key';
  }
  return null;
}

export async function playLevel(page, finger) {
  const sale = { sum: 0, paid: 0, keyed: 0 };
  const done = [];
  const until = Date.now() + 180 * 1000;
  for (;;) {
    const screen = await Screen.of(page);
    if (screen.shown('WinDialog')) return done;
    assert.ok(Date.now() < until, `level not won; last steps: ${done.slice(-8).join(', ')}`);
    const step = await tillStep(page, finger, screen, sale);
    if (step) done.push(step);
    await page.waitForTimeout(step ? 250 : 100);
  }
}

