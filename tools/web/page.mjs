// Builds the pages that are served from the page's sources:
//
//   node page.mjs bundle ENTRY OUT [SPECIFIER=FILE]...
//     Writes ENTRY and every module it imports, with their own relative
//     imports, as one module OUT. SPECIFIER=FILE points an import of that
//     name at a file elsewhere (the emscripten glue, which the build writes).
//
//   node page.mjs html TEMPLATE STYLE BOOT ART OUT VERSION [PICTURE]...
//     Writes the page TEMPLATE as OUT with the style sheet STYLE and the
//     start-up script BOOT inlined, their hashes in the content-security
//     policy, the version stamped, and each PICTURE (a name under ART) inlined
//     as the CSS variable --art-PICTURE, listed in <meta name="inline-art">.
//
// The bundle is plain concatenation, under V8's hint to compile it all at
// once: each module's imports are dropped and its exports become plain
// declarations, so two modules may not declare the same top-level name (the
// script stops with an error if they do).
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, resolve } from 'node:path';

const COMPILE_ALL = '//# allFunctionsCalledOnLoad';
const IMPORT = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+'([^']+)';[ \t]*$/gm;
const DECLARATION = /^(?:export\s+)?(?:async\s+)?(?:function\*?|class|const|let|var)\s+([\w$]+)/gm;

function fail(message) {
  console.error(`page.mjs: ${message}`);
  process.exit(1);
}

function bundle(entry, aliases) {
  const modules = [];
  const visiting = new Set();
  const done = new Map();
  const visit = (file) => {
    if (done.has(file)) return done.get(file);
    if (visiting.has(file)) fail(`import cycle through ${file}`);
    if (!existsSync(file)) fail(`no module ${file}`);
    visiting.add(file);
    let source = readFileSync(file, 'utf8');
    const preamble = [];
    for (const [, single, names, specifier] of source.matchAll(IMPORT)) {
      const target = aliases.get(specifier) ?? resolve(dirname(file), specifier);
      const imported = visit(target);
      if (single && single !== imported.defaultName) preamble.push(`const ${single} = ${imported.defaultName};`);
      for (const name of (names || '').split(',').map((n) => n.trim()).filter(Boolean)) {
        if (!/^[\w$]+$/.test(name)) fail(`${file}: renamed import '${name}' is not supported`);
      }
    }
    source = source.replace(IMPORT, '');
    let defaultName = null;
    source = source.replace(/^export default ([\w$]+);[ \t]*$/m, (_, name) => {
      defaultName = name;
      return '';
    });
    if (/^export\s+(?:\{|\*|default)/m.test(source)) fail(`${file}: only exported declarations are supported`);
    source = source.replace(/^export\s+(?=(?:async\s+)?(?:function|class|const|let|var)\b)/gm, '');
    const info = { defaultName };
    modules.push({ file, source: preamble.concat(source.trim()).join('\n') });
    visiting.delete(file);
    done.set(file, info);
    return info;
  };
  visit(entry);
  const declared = new Map();
  for (const { file, source } of modules) {
    for (const name of new Set([...source.matchAll(DECLARATION)].map((m) => m[1]))) {
      if (declared.has(name)) fail(`'${name}' is declared in both ${declared.get(name)} and ${file}`);
      declared.set(name, file);
    }
  }
  // The first line asks V8 to compile every function as the bundle streams
  // in, off the main thread: nearly all of them run before the first frame,
  // which would otherwise compile each on its first call.
  return `${COMPILE_ALL}\n// Built from ${modules.map((m) => basename(m.file)).join(', ')}.\n` +
    modules.map((m) => m.source).join('\n\n') + '\n';
}

const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

function html(template, style, boot, art, version, pictures) {
  let css = readFileSync(style, 'utf8').trim();
  if (pictures.length) {
    const vars = pictures.map((name) => {
      const svg = readFileSync(resolve(art, `${name}.svg`), 'utf8').trim();
      return `--art-${name}:url("data:image/svg+xml;charset=utf-8,${svg.replace(/[%#<>"\n]/g, encodeURIComponent)}");`;
    });
    css = `:root{${vars.join('')}}\n${css}`;
  }
  const script = readFileSync(boot, 'utf8').trim();
  const fields = {
    STYLE: css,
    STYLE_HASH: hash(css),
    BOOT: script,
    BOOT_HASH: hash(script),
    KOTARAN_VERSION: version,
    INLINE_ART: pictures.join(' '),
  };
  return readFileSync(template, 'utf8').replace(/@([A-Z_]+)@/g, (match, key) => {
    if (!(key in fields)) fail(`${template}: unknown field ${match}`);
    return fields[key];
  });
}

const [command, ...args] = process.argv.slice(2);
if (command === 'bundle' && args.length >= 2) {
  const [entry, out, ...aliasArgs] = args;
  const aliases = new Map(aliasArgs.map((alias) => {
    const at = alias.indexOf('=');
    if (at <= 0) fail(`bad alias ${alias}`);
    return [alias.slice(0, at), resolve(alias.slice(at + 1))];
  }));
  writeFileSync(out, bundle(resolve(entry), aliases));
} else if (command === 'html' && args.length >= 6) {
  const [template, style, boot, art, out, version, ...pictures] = args;
  writeFileSync(out, html(template, style, boot, art, version, pictures));
} else {
  fail('usage: page.mjs bundle ENTRY OUT [SPECIFIER=FILE]... | html TEMPLATE STYLE BOOT ART OUT VERSION [PICTURE]...');
}
