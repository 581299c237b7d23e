/*
 * ResizeForm is defined with an empty body; no control changes.
 */
#include "app/resizeform.h"

void ResizeForm(QWidget *) {}
