// The mode window: learn or exam mode, and which exam.
#pragma once

#include "platform/form.h"

class frmMode : public Form {
    Q_OBJECT
public:
    frmMode();
};
