// Packs the page into one HTML file: the template with its style sheet and
// scripts inline, the WebAssembly module (already inside its script) first.
// Usage: node packen.js OUT MODULE.js PAGE.html STYLE.css SCRIPT.js...
'use strict';
const fs = require('fs');
const [aus, modul, html, css, ...skripte] = process.argv.slice(2);
const lesen = (p) => fs.readFileSync(p, 'utf8');
// A script must not end its own element early.
const sicher = (text) => text.replace(/<\/script/gi, '<\\/script');
let seite = lesen(html);
seite = seite.replace('<!--STIL-->', () => '<style>\n' + lesen(css) + '</style>');
seite = seite.replace('<!--SKRIPTE-->', () =>
  [modul, ...skripte].map((s) => '<script>\n' + sicher(lesen(s)) + '\n</script>').join('\n'));
fs.writeFileSync(aus, seite);
