// A finger drags upwards by `distance` pixels across the first shown element
// that `viewport` (a CSS selector) matches, in ten steps on app time.
export async function swipeUp(app, viewport, distance) {
  const box = await app.page.locator(`${viewport}:visible`).first().boundingBox();
  const x = box.x + box.width / 2;
  const from = box.y + box.height * 0.8;
  const cdp = await app.context.newCDPSession(app.page);
  const point = (y) => [{ x, y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let k = 1; k <= 10; k++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(from - (distance * k) / 10) });
    await app.advance(0.02);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await app.advance(0.1);
}
