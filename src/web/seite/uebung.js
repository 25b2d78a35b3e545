// The practice window and the exercise sheet.
'use strict';

Zirkulon.fenster({});
