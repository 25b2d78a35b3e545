// Every window is registered: the page starts.
'use strict';

ZirkulonModul().then((m) => Zirkulon.starten(m));
