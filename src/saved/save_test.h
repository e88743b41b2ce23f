#pragma once

struct Session;
class Platform;

// Save Test: writes the test's values to the saved-test file. Returns true
// when the file was written; a failure is reported to the candidate in an
// information box and the previous file stays whole.
bool saveTest(const Session &s, Platform &platform);
