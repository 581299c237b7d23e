// The feedback window: sends a remark about the question on screen to support.
#pragma once

#include "platform/form.h"

class frmfeedback : public Form {
    Q_OBJECT
public:
    frmfeedback();
};
