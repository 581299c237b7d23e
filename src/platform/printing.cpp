/*
 * Prints a widget by rendering it through a QPainter onto a QPrinter, once per copy, scaled to fit
 * the page. Two test hooks kept in function-local statics replace the dialog and send the output
 * to a PDF file; printWidget reads both on each call. The real dialog runs inside a
 * nestedloops::Loop, so a window that ends while the dialog is open rejects it.
 */
#include "platform/printing.h"

#include "platform/nestedloops.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace printing {

namespace {

std::function<bool(QPrinter &)> &dialogScript()
{
    static std::function<bool(QPrinter &)> script;
    return script;
}

QString &pdfOutput()
{
    static QString path;
    return path;
}

} // namespace

void setDialogScript(std::function<bool(QPrinter &)> answer) { dialogScript() = std::move(answer); }
void setPdfOutput(const QString &path) { pdfOutput() = path; }

Outcome printWidget(QWidget *window, QWidget *source, bool askCopies, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfOutput().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfOutput());
    }
    bool accepted = false;
    if (dialogScript()) {
        accepted = dialogScript()(printer);
    } else {
        QPrintDialog dialog(&printer, window);
        nestedloops::Loop running({window}, [&dialog] { dialog.reject(); });
        accepted = dialog.exec() == QDialog::Accepted && !running.closedByEnd();
    }
    if (!accepted)
        return Outcome::Cancelled;
    if (!pdfOutput().isEmpty()) {   // the dialog may have chosen another printer
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfOutput());
    }

    // With askCopies, the dialog's count drives the loop and is at least one. For example, 3
    // copies prints three pages while the printer's own count is reset to 1.
    const int copies = askCopies ? qMax(1, printer.copyCount()) : 1;
    if (askCopies)
        printer.setCopyCount(1);   // the copies are printed one by one below
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Printer error");
        return Outcome::Failed;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = source->size();
    // Taking the smaller ratio keeps the aspect: an 800x600 source on a 4000x6000 page scales by
    // 5, not 10.
    const double scale = qMin(double(page.width()) / qMax(1, size.width()), double(page.height()) / qMax(1, size.height()));
    for (int i = 0; i < copies; ++i) {
        // Each further copy starts on a new page; a failed page break ends the painter and reports
        // failure.
        if (i > 0 && !printer.newPage()) {
            if (error)
                *error = QStringLiteral("Printer error");
            painter.end();
            return Outcome::Failed;
        }
        painter.save();
        painter.scale(scale, scale);
        source->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        painter.restore();
    }
    painter.end();
    return Outcome::Printed;
}

} // namespace printing
