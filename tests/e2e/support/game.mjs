// Helpers for the Game screen: waiting for an element, walking a returning
// player to the Game screen, and tapping a segment of the colour wheel.
//
//   const app = await openApp({ storage: returningPlayer(true) });
//   assert.ok(await reachGame(app, 'Classic'));
//   await tapSegment(app, 1);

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

// A tap in the middle of wheel segment k, as a finger would.
export async function tapSegment(app, k) {
  const box = await app.node('colorButtonsParent').boundingBox();
  const angle = ((k * 36 + 18) * Math.PI) / 180;
  const r = (box.width / 2) * 0.74;
  await app.tapAt(box.x + box.width / 2 + r * Math.sin(angle), box.y + box.height / 2 - r * Math.cos(angle));
}
