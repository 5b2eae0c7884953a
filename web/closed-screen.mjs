// The plain screen shown when the app quits but the browser keeps the
// window open, with one button that starts the app again.

// `show()` hides the stage and shows the closed screen.
export function closedScreen(stage, closed, restart) {
  // A touch that quits is followed by the browser's click where the finger
  // was, which must not press the button that has just appeared there: the
  // button takes a click from a keyboard, or from a press made on this screen.
  let pressedHere = false;
  closed.addEventListener('pointerdown', () => {
    pressedHere = true;
  });
  restart.addEventListener('click', (event) => {
    if (pressedHere || event.detail === 0) location.reload();
  });
  return {
    show() {
      pressedHere = false;
      stage.hidden = true;
      closed.hidden = false;
    },
  };
}
