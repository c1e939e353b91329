#pragma once

// The composition root: installs the stores the core reads and lets every folder register its
// windows and commands. The program calls it at start; so do the test tools that open windows
// as the program does.
void ComposeProgram();
