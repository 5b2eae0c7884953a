// Memory over a long game: a returning player's app on the Game screen,
// played for three hours of app time (a colour tapped and its title deeds
// closed every three minutes, every X card opened and put away, the clocks
// running), with the DOM's element count, the page's JavaScript heap after a
// collection and the core's memory measured every half hour. Goal: all three
// flat from the first figure to the last.
import { openGame, tapSegment } from '../../../tests/e2e/support/walks.mjs';

const HOURS = Number(process.env.MEMORY_HOURS || 3);
const CYCLE = 180;
const SAMPLE = 1800;

async function measure(app, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
  const [dom, core] = await app.page.evaluate(() => [
    document.getElementsByTagName('*').length,
    document.getElementById('stage').ktCoreMemory?.() ?? NaN,
  ]);
  return { at: app.now, dom, heap, core };
}

const played = { deeds: 0, cards: 0 };

// Puts away an X card once it has settled: opens it, then lets it go.
async function putAwayCard(app) {
  if (!(await app.isShown('mainButton'))) return;
  played.cards++;
  await app.advance(4);
  for (let step = 0; step < 2 && (await app.isShown('mainButton')); step++) {
    await app.tap('mainButton');
    await app.advance(2);
  }
}

async function play(app, cycle) {
  await putAwayCard(app);
  await tapSegment(app, cycle % 10);
  await app.advance(8);
  if (await app.isShown('ExitPressed')) {
    played.deeds++;
    await app.tap('ExitPressed');
  }
  await app.advance(CYCLE - 8);
}

const mb = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

let app = null;
try {
  app = await openGame('Classic', 'eng');
  const cdp = await app.context.newCDPSession(app.page);
  await app.advance(5);
  const start = app.now;
  const samples = [await measure(app, cdp)];
  for (let cycle = 0; app.now - start < HOURS * 3600; cycle++) {
    await play(app, cycle);
    if (app.now - start >= samples.length * SAMPLE) {
      // At rest: no card or panel on show.
      await putAwayCard(app);
      samples.push(await measure(app, cdp));
    }
  }
  console.log(`memory: Game screen over ${HOURS} h of app time: ${played.deeds} title-deed panels opened and closed, ` +
    `${played.cards} X cards put away`);
  for (const s of samples) {
    console.log(`memory:   ${((s.at - start) / 60).toFixed(0).padStart(4)} min  DOM ${String(s.dom).padStart(5)} elements` +
      `  JS heap ${mb(s.heap).padStart(9)}  core ${mb(s.core).padStart(9)}`);
  }
  const first = samples[0], last = samples[samples.length - 1];
  console.log(`memory:   change over the game: DOM ${last.dom - first.dom} elements, JS heap ${mb(last.heap - first.heap)}, ` +
    `core ${mb(last.core - first.core)} (goal: flat)`);
  const warnings = app.lines('warning');
  if (warnings.length || app.errors.length) console.log(`memory:   the page warned ${warnings.length} times and threw ${app.errors.length} times`);
} catch (error) {
  console.log(`memory: could not measure: ${error.message.split('\n')[0]}`);
} finally {
  if (app) await app.close();
}
