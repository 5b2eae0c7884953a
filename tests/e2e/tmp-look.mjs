import { openApp } from './support/app.mjs';
const all = [[360,640],[412,915],[768,1024],[915,412]];
const [which='all', langs='eng'] = process.argv.slice(2);
const sizes = which === 'all' ? all : all.filter(([w,h]) => `${w}x${h}` === which);
for (const [w,h] of sizes) {
  for (const lang of langs.split(',')) {
    const storage = lang === 'eng' ? 'Wizard\ts\tFalse\n' : 'English\ts\tfalse\nWizard\ts\tFalse\n';
    const app = await openApp({ viewport: {width:w,height:h}, storage: { kotaran: storage } });
    const tag = `look-${w}x${h}-${lang}`;
    await app.advance(25);
    await app.screenshot(`${tag}-selection`);
    await app.tap('OpenInfo'); await app.advance(1.5);
    await app.screenshot(`${tag}-options`);
    await app.tap('exitButton'); await app.advance(1.5);
    await app.tap('Classic'); await app.advance(8);
    await app.screenshot(`${tag}-game`);
    { const box = await app.node('colorButtonsParent').boundingBox(); const a=(1*36+18)*Math.PI/180, r=box.width/2*0.74; await app.tapAt(box.x+box.width/2+r*Math.sin(a), box.y+box.height/2-r*Math.cos(a)); } await app.advance(1.2);
    await app.screenshot(`${tag}-news`);
    await app.advance(8);
    await app.screenshot(`${tag}-deed`);
    await app.escape(); await app.advance(1);
    await app.screenshot(`${tag}-back`);
    for (const e of app.errors) console.log('ERR', String(e));
    for (const e of app.lines('warning')) console.log('WARN', e);
    await app.close();
  }
}
