#pragma once

struct Session;
class Platform;

// Review Prior Test: asks for confirmation, reads the saved test into the
// record and loads the bank. Returns true when the answer page should open
// on the restored values; false leaves everything as it was.
bool reviewPriorTest(Session &s, Platform &platform);
