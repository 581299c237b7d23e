// Proportional resizing of a window's controls to its current size.
#pragma once

class QWidget;

// Records the window's controls on the first call for it; every call places
// them in proportion to the window's current inner size.
void ResizeForm(QWidget *form);
