// Printing a window: the printer dialog, then the window's client area as shown.
// Tests send the pages to a PDF file and answer the dialog themselves.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace printing {

// What a print job did.
enum class Outcome { Printed, Cancelled, Failed };

// Shows the printer dialog for `window` and prints `source` `copies` times in the
// orientation the dialog gives (with `askCopies` the dialog's copy count is used).
// Cancel prints nothing, and so does a window that ends while its dialog is open.
// On failure `error` says why.
Outcome printWidget(QWidget *window, QWidget *source, bool askCopies, QString *error);

// Tests: the dialog is not shown; `answer` gets the printer and returns whether the
// user accepted. Pass an empty function to show the real dialog again.
void setDialogScript(std::function<bool(QPrinter &)> answer);
// Tests: every job goes to this PDF file (empty: the printer the dialog chose).
void setPdfOutput(const QString &path);

} // namespace printing
