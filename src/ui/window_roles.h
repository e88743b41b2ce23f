#pragma once

// What a screen reader is told each of the program's windows is. A plain
// top-level QWidget reports itself as a filler, so a reader announces no
// window at all when one opens; the main windows report a frame, the
// windows opened over them a dialog, each named by its title.
namespace windowroles {

// Installs the accessible factory that gives the windows their roles; once per application (the Application does it),
// later calls do nothing.
void install();

} // namespace windowroles
