// Proportional resizing of a window's controls to its current size.
#pragma once

class QWidget;

// Records the window's controls on the first call for its name; every call
// places the recorded controls in proportion to the window's current inner
// size, in whole percent. Controls created after the recording are left alone.
void ResizeForm(QWidget *form);
