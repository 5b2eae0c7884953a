// Helpers for the Game screen: waiting for an element, walking a returning
// player to the Game screen, and tapping a segment of the colour wheel.
//
//   const app = await openApp({ storage: returningPlayer(true) });
//   assert.ok(await reachGame(app, 'Classic'));
//   await tapSegment(app, 1);
//   assert.ok(await reachGameByQuickPlay(app, 'Classic', 3));  // tokens red, blue, green

// The stored settings of a player who has done the tutorial, in English or BM.
export function returningPlayer(english) {
  return { kotaran: `English\ts\t${english ? 'true' : 'false'}\nWizard\ts\tFalse\n` };
}

// Runs app time in steps until `name` shows; false if it never does.
export async function advanceUntil(app, name, seconds) {
  for (let t = 0; t < seconds; t += 0.5) {
    if (await app.isShown(name)) return true;
    await app.advance(0.5);
  }
  return app.isShown(name);
}

// From the selection screen through the mode selection (`players`, NORMAL
// PLAY) and the edition's animation to the Game screen.
export async function reachGame(app, edition, players = 2) {
  if (!(await advanceUntil(app, edition, 40))) return false;
  await app.advance(14);  // the first visit's entrance plays behind a cover
  await app.tap(edition);
  await app.normalPlay(players);
  return advanceUntil(app, 'colorButtonsParent', 60);
}

// From the selection screen through quick play for `players` (each takes the
// first token left, in the order Token0 .. Token5), its summary pages and the
// edition's animation to the Game screen.
export async function reachGameByQuickPlay(app, edition, players) {
  if (!(await advanceUntil(app, edition, 40))) return false;
  await app.advance(14);
  await app.tap(edition);
  await app.advance(0.6);
  await app.tap(String(players));
  await app.advance((players === 4 ? 2.2 : players === 6 ? 3.2 : 3.1) + 0.5 + 0.6);
  await app.tap('QuickPlay');
  await app.advance(0.5);
  await app.tap('nextButton');
  await app.advance(0.2 + 0.2 * 7 + 4.5 + 0.1);  // the tokens appear one by one, then a hint
  for (let p = 0; p < players; p++) {
    let token = 0;
    while (!(await app.isShown(`Token${token}`))) token++;
    await app.tap(`Token${token}`);
    await app.advance(1);
    await app.tap('nextPlayerButton');
    await app.advance(0.4);
  }
  await app.advance(1.2);
  for (const page of ['ToHouse', 'ToImmunity', 'PlayPressed']) {
    await app.tap(page);
    await app.advance(0.5);
  }
  return advanceUntil(app, 'colorButtonsParent', 60);
}

// A tap in the middle of wheel segment k, as a finger would.
export async function tapSegment(app, k) {
  const box = await app.node('colorButtonsParent').boundingBox();
  const angle = ((k * 36 + 18) * Math.PI) / 180;
  const r = (box.width / 2) * 0.74;
  await app.tapAt(box.x + box.width / 2 + r * Math.sin(angle), box.y + box.height / 2 - r * Math.cos(angle));
}
