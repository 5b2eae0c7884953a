// The app's timeline as the browser tests meet it, in seconds of app time.
// App time starts at 0 with the page's first frame and moves only by
// AppSession.advance(), so these are exact moments, not estimates.

// The logo sequence, from the first frame.
export const LOADING_SHOWN = 0.5; // "LOADING" and, after the tutorial, the intro cue
export const LABEL_SHOWN = 4.2; // after the square and the ring, before the wordmark
export const LOGO_ENDS = 10.2; // asks for Welcome or Selection

// A screen switch: the fader covers the old screen for FADE, the new screen
// opens, and the fader takes taps FADE longer while it lifts.
export const FADE = 0.5;
export const SCREEN_OPENS = LOGO_ENDS + FADE; // 10.7: Welcome or Selection
export const FADER_GONE = SCREEN_OPENS + FADE; // 11.2: the first screen takes taps

// The welcome pages show page 0 this long after the language is chosen.
export const WELCOME_PAGE = 0.3;

// The first Selection visit of a run plays its entrance behind a cover.
export const ENTRANCE = 13.2;
export const COVER_LIFTS = SCREEN_OPENS + ENTRANCE; // 23.9

// Each edition's intro on the Animation screen, with the tail some editions
// keep before the switch to Game.
export const INTRO = { Classic: 5.0, Grand: 6.2, Pocket: 3.5, Seaside: 8.0, Metro: 4.5, Isle: 6.0 };
export const EDITIONS = Object.keys(INTRO);

// The mode selection that an edition opens: the panel opens in MODE_OPENS;
// a player count turns its page COUNT_PAGE_TURNS[count] after the tap, and
// the next page comes PAGE_OPENS later and opens in as long again.
export const MODE_OPENS = 0.4;
export const COUNT_PAGE_TURNS = { 2: 3.1, 3: 3.1, 4: 2.2, 5: 3.1, 6: 3.2 };
export const PAGE_OPENS = 0.5;
// Quick play's tokens: from the reminder's next button, a slot every 0.2 s,
// then a hint over them for 4.5 s before they take taps.
export const TOKENS_REVEALED = 0.2 + 0.2 * 7 + 4.5;

// Pop-ups: how long they take to open, and to go once told to close.
export const INFO_OPENS = 0.35;
export const INFO_GOES = 1.1;
export const EXIT_PANEL_OPENS = 0.3;
export const EXIT_PANEL_GOES = 0.5;

// The Game screen's first X card: its gap is drawn this long after the
// screen opens.
export const XCARD_FIRST_WAIT = 300;
