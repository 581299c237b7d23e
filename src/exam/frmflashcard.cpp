/*
 * Builds and runs the flash-card window, which shows the current question's explanation in a
 * read-only plain-text box together with the exam clock. The constructor fills the box with a
 * default text. formLoad subscribes to the clock followers and replaces that text with
 * Questions.Expln for gintCurQId when a real explanation exists. formUnload removes the clock
 * subscription made in formLoad.
 */
#include "exam/frmflashcard.h"

#include "logic/session.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

frmFlashCard::frmFlashCard()
{
    setWindowTitle(QStringLiteral("Flash Card"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75));
    setFixedFormSizeTwips(7200, 5070);

    QWidget *c = client();
    lblTime = ui::label(c, "lblTime", QStringLiteral("Time"), 5640, 60, 1215, 255);
    lblTime->setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75, true));
    txtFlash = new QTextEdit(c);
    txtFlash->setObjectName(QStringLiteral("txtFlash"));
    txtFlash->setReadOnly(true);
    // Only plain text is accepted, so markup stored in the explanation is shown as written.
    txtFlash->setAcceptRichText(false);
    txtFlash->setFont(fonts::make(QStringLiteral("Book Antiqua"), 11.5));
    txtFlash->setPlainText(QStringLiteral("No Description Available"));
    ui::place(txtFlash, 240, 360, 6615, 3735);
    QPushButton *cmdClose = ui::button(c, "cmdClose", QStringLiteral("&Close"), 5640, 4320, 1215, 375);

    connect(cmdClose, &QPushButton::clicked, this, &frmFlashCard::cmdClose_Click);
    centreOnScreen();
}

void frmFlashCard::formLoad()
{
    // Over the exam it shows the clock and closes at time-out.
    clockfollowers::follow(this, [this](const QString &time) { lblTime->setText(time); }, [this] { cmdClose_Click(); });
    // The current question id is bound to the ? placeholder. A question with no row leaves the
    // default text in the box.
    db::Recordset rs(QStringLiteral("SELECT Expln FROM Questions where QId = ? "), {logic::session().gintCurQId});
    if (!rs.eof()) {
        const QVariant expln = rs.field(QStringLiteral("Expln"));
        // A question without an explanation ("NA", or none at all) keeps the box's own text.
        if (!expln.isNull() && expln.toString() != QLatin1String("NA"))
            txtFlash->setPlainText(expln.toString());
    }
    rs.close();
}

void frmFlashCard::cmdClose_Click() { unload(); }

void frmFlashCard::formUnload() { clockfollowers::unfollow(this); }
