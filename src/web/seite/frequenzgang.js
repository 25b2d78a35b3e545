// The response window.
'use strict';

Zirkulon.fenster({});
