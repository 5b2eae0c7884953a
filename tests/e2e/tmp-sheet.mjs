// node tmp-sheet.mjs out.png scale file1.png file2.png ... (grid of 4 per row)
import { readFileSync } from 'node:fs';
import { launchBrowser } from './support/app.mjs';
const [out, scale, ...files] = process.argv.slice(2);
const imgs = files.map((f) => `<img src="data:image/png;base64,${readFileSync(f).toString('base64')}" style="zoom:${scale};border:2px solid #f0f">`).join('');
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 1600, height: 800 } });
await page.setContent(`<body style="margin:0;background:#888;display:flex;flex-wrap:wrap;align-items:flex-start;width:1600px">${imgs}</body>`);
await page.screenshot({ path: out, fullPage: true });
await browser.close();
