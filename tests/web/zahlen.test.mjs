// Every text a user reads, from the WebAssembly build of the core as the
// page has it, equals the desktop's line for line (the numbers table).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {wurzel, seitePfad} from './seite.mjs';

test('the numbers table in WebAssembly equals the desktop\'s', () => {
  const programm = path.join(path.dirname(seitePfad), 'src/web/zahlentafel_web.js');
  const ist = execFileSync(process.execPath, [programm], {maxBuffer: 1 << 26}).toString().split('\n');
  const soll = fs.readFileSync(path.join(wurzel, 'tests/web/zahlentafel.txt'), 'utf8').split('\n');
  const anders = soll.map((z, i) => [i + 1, z, ist[i]]).filter(([, z, w]) => z !== w);
  assert.equal(ist.length, soll.length);
  assert.deepEqual(anders.slice(0, 10), [], `${anders.length} lines differ`);
});
