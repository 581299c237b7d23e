/*
 * Drives a sub-question area whose buttons select sub-questions, each answered by option buttons
 * (type S) or check boxes (type M). The settings in s supply table names, control names and
 * geometry. build creates the controls once; display loads the sub-question list and shows the
 * first; clickButton saves the shown sub-question before switching. Answer rows are array elements
 * 1..n, loaded per sub-question, while element 0 stays hidden as the template the rows are
 * positioned from. save, hideKey and reset write AnsSel in the answer table inside a transaction,
 * and none of them writes in the read-only views.
 */
#include "questiontypes/subquestionengine.h"

#include "platform/backcolor.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/fonts.h"
#include "platform/twipgeometry.h"
#include "platform/units.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

namespace questiontypes {

namespace {

// kGreen marks the selected button, kGrey a disabled one, and kKey the label of a correct answer
// while the key is shown.
constexpr quint32 kGreen = 0xFF00;
constexpr quint32 kGrey = 0xC0C0C0;
constexpr quint32 kKey = 0xC0FFC0;

} // namespace

void SubQuestionEngine::build(QWidget *area, PanelHost *host)
{
    m_host = host;
    m_frame = ui::frame(area, s.frame, QString(), s.frameLeft, s.frameTop, s.frameWidth, s.frameHeight);
    backcolor::set(m_frame, 0xFFFFFF);
    m_frame->setVisible(false);

    m_caption = ui::textBox(m_frame, s.caption, s.captionLeft, 240, 2415, 375);
    m_caption->setText(QStringLiteral("Select Question Number"));
    m_caption->setReadOnly(true);
    m_caption->setFrame(false);
    m_caption->setFocusPolicy(Qt::NoFocus);
    m_caption->setFont(fonts::make(QStringLiteral("Book Antiqua"), 9.75, true));
    backcolor::set(m_caption, 0xFFFFFF);

    // Button 0 only fills index 0 of the array: it stays hidden and gets no handler. Buttons 1..4
    // sit 600 twips apart from firstButtonLeft, so with 2880 the fourth is at 4680.
    for (int i = 0; i <= 4; ++i) {
        const int left = i == 0 ? s.firstButtonLeft : s.firstButtonLeft + (i - 1) * 600;
        QPushButton *b = ui::button(m_frame, "", QString::number(i), left, 240, 615, 375);
        b->setObjectName(controlarray::elementName(QString::fromLatin1(s.buttons), i));
        b->setEnabled(false);
        backcolor::set(b, kGrey);
        b->setVisible(i != 0);
        // Each handler captures its own index and is tied to m_frame, so it ends with the frame.
        if (i > 0)
            QObject::connect(b, &QPushButton::clicked, m_frame, [this, i] { clickButton(i); });
        m_buttons << b;
    }

    m_label = ui::label(m_frame, "", QString(), s.labelLeft, s.labelTop, s.labelWidth, 255);
    m_label->setObjectName(controlarray::elementName(QString::fromLatin1(s.label), 0));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backcolor::set(m_label, 0xFFFFFF);

    const int optionWidth = s.optionWidth;
    // Each factory creates element controls at the template position. Element 0 exists after init,
    // and the other elements are loaded per answer row.
    m_options.init(m_frame, QString::fromLatin1(s.options), [optionWidth](QWidget *p) {
        auto *w = new QRadioButton(p);
        ui::place(w, 240, 720, optionWidth, 255);
        return w;
    });
    m_boxes.init(m_frame, QString::fromLatin1(s.boxes), [](QWidget *p) {
        auto *w = new QCheckBox(p);
        ui::place(w, 240, 720, 255, 255);
        return w;
    });
    m_answerLabels.init(m_frame, QString::fromLatin1(s.answerLabels), [](QWidget *p) {
        auto *w = new QLabel(p);
        w->setWordWrap(true);
        w->setTextFormat(Qt::PlainText);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::place(w, 240, 720, 885, 255);
        return w;
    });
    // The templates stay hidden. showSubText and restack move their tops, and the rows copy their
    // positions.
    m_options[0]->setVisible(false);
    m_boxes[0]->setVisible(false);
    m_answerLabels[0]->setVisible(false);
    backcolor::set(m_answerLabels[0], colors::WindowBackground);

    m_bar = new QScrollBar(Qt::Vertical, m_frame);
    m_bar->setObjectName(QString::fromLatin1(s.bar));
    ui::place(m_bar, 11040, 120, 255, s.barHeight);
    m_bar->setSingleStep(360);
    m_bar->setPageStep(360);
    m_bar->setRange(0, 0);
    // Moving the bar restacks the text, caption, buttons and every row from the saved origin.
    QObject::connect(m_bar, &QScrollBar::valueChanged, m_frame, [this](int v) { restack(v); });
}

void SubQuestionEngine::hide() { m_frame->setVisible(false); }

void SubQuestionEngine::display(const QuestionView &view, int count)
{
    m_view = view;
    // count decides which buttons are enabled only when buttonsByRowCount is off, but it is always
    // the n that colourButtons gets after a click.
    m_count = count;
    // The previous question's rows are removed before the sub-question list is read again.
    removeAnswerRows();
    m_subs.clear();
    // Table and column names come from the settings and are formatted into the SQL, while the qid
    // is bound.
    for (db::Recordset rs(QStringLiteral("SELECT SubQid, SubQname, %1 FROM %2 WHERE Qid = ? ORDER BY rowid")
                              .arg(s.typeColumn, s.subTable),
                          {view.qid});
         !rs.eof(); rs.moveNext())
        m_subs.append({qint32(rs.field(0).toLongLong()), rs.textField(1), rs.textField(2)});
    // The first sub-question in rowid order is shown. With none, subQid is 0, which also makes
    // save and hideKey do nothing.
    if (!m_subs.isEmpty()) {
        m_subQid = m_subs.first().subQid;
        m_name = m_subs.first().name;
        m_type = m_subs.first().type;
    } else {
        m_subQid = 0;
        m_name.clear();
        m_type.clear();
    }
    showSubText();

    // Example: five sub-question rows with buttonsByRowCount on enable four buttons. With it off
    // and count 2, buttons 1 and 2 are enabled and 3 and 4 turn grey. Button 1 starts kGreen, and
    // the other enabled buttons take unselectedStart.
    const int enabled = qMin(4, s.buttonsByRowCount ? int(m_subs.size()) : count);
    for (int i = 1; i <= 4; ++i) {
        const bool on = i <= enabled;
        m_buttons[i]->setEnabled(on);
        backcolor::set(m_buttons[i], on ? (i == 1 ? kGreen : s.unselectedStart) : kGrey);
        if (on)
            m_buttons[i]->raise();
    }
    // The rows are built after the text so that their tops follow it, and setRange then needs
    // their bottoms.
    buildAnswerRows();
    setRange();
    m_frame->setVisible(true);
    m_frame->raise();
    // Read-only state is applied last, because it walks the rows built just above.
    applyReadOnly();
}

void SubQuestionEngine::showSubText()
{
    m_label->setText(m_name);   // plain text: an "&" shows as it stands
    // The label leaves 2500 twips of the frame's width free, and the templates move to 100 twips
    // below the text.
    tw::setWidth(m_label, tw::width(m_frame) - 2500);
    tw::fitHeight(m_label);
    m_label->setVisible(true);
    // This top is the origin that restack subtracts the bar value from.
    m_qusTop = tw::top(m_label);
    const int templTop = tw::bottom(m_label) + 100;
    tw::setTop(m_answerLabels[0], templTop);
    tw::setTop(m_options[0], templTop);
    tw::setTop(m_boxes[0], templTop);
}

void SubQuestionEngine::buildAnswerRows()
{
    m_rows.clear();
    // A type other than S or M gets no rows, so only the sub-question text shows.
    const bool single = m_type == QLatin1String("S");
    const bool multiple = m_type == QLatin1String("M");
    if (!single && !multiple)
        return;
    const QString order = s.answersByAnsId ? QStringLiteral("AnsId") : QStringLiteral("rowid");
    int i = 0;
    QLabel *previous = nullptr;
    for (db::Recordset rs(QStringLiteral("SELECT AnsId, Answer, CorrectAns, AnsSel FROM %1 WHERE Qid = ? AND SubQid = ? "
                                         "ORDER BY %2")
                              .arg(s.answerTable, order),
                          {m_view.qid, m_subQid});
         !rs.eof(); rs.moveNext()) {
        ++i;
        const qint32 ansId = qint32(rs.field(0).toLongLong());
        // Element i is loaded in the array that matches the type, and the other array keeps only
        // its template.
        QAbstractButton *control = single ? static_cast<QAbstractButton *>(m_options.load(i))
                                          : static_cast<QAbstractButton *>(m_boxes.load(i));
        QLabel *label = m_answerLabels.load(i);
        const QWidget *templ = single ? static_cast<QWidget *>(m_options[0]) : static_cast<QWidget *>(m_boxes[0]);
        tw::setLeft(control, tw::left(templ));
        tw::setLeft(label, tw::left(control) + tw::width(control) + 100);
        tw::setWidth(label, tw::width(m_frame) - 2500);
        label->setText(rs.textField(1));
        tw::fitHeight(label);
        // Example: a template top of 1800 and labels 255 twips high put row 1 at 1900 to 2155 and
        // row 2 at 2355. Each row is 200 twips below the previous label, and each control sits at
        // its label's top.
        tw::setTop(label, previous ? tw::bottom(previous) + 200 : tw::top(m_answerLabels[0]) + 100);
        tw::setTop(control, tw::top(label));
        backcolor::set(label, colors::WindowBackground);
        // A stored non-zero AnsSel ticks the row, so the saved answer shows again.
        control->setChecked(rs.field(3).toLongLong() != 0);
        control->setVisible(true);
        label->setVisible(true);
        // m_rows entry i-1 belongs to element i, and save and showKey rely on that pairing.
        m_rows.append({ansId, rs.field(2).toInt() != 0});
        previous = label;
    }
}

QList<QAbstractButton *> SubQuestionEngine::rowControls() const
{
    QList<QAbstractButton *> out;
    // One control per answer row, taken from the array that matches the current type.
    for (int i = 1; i <= m_rows.size(); ++i) {
        if (m_type == QLatin1String("S"))
            out << m_options[i];
        else
            out << m_boxes[i];
    }
    return out;
}

void SubQuestionEngine::removeAnswerRows()
{
    // Unloaded rows go at the next turn of the event loop; until then they answer to no name.
    for (int i : m_options.indexes())
        if (i != 0)
            m_options[i]->setObjectName(QString());
    for (int i : m_boxes.indexes())
        if (i != 0)
            m_boxes[i]->setObjectName(QString());
    for (int i : m_answerLabels.indexes())
        if (i != 0)
            m_answerLabels[i]->setObjectName(QString());
    // Element 0 of each array stays loaded as the template.
    m_options.unloadAllButFirst();
    m_boxes.unloadAllButFirst();
    m_answerLabels.unloadAllButFirst();
    m_rows.clear();
}

void SubQuestionEngine::setRange()
{
    // The maximum changes only when some row ends below the frame, and then it is the last such
    // row's bottom plus the text's bottom. Example: a frame 1935 high, a last control bottom of
    // 2400 and a text bottom of 1575 give 3975. Otherwise the bar keeps its previous maximum.
    const int frameHeight = tw::height(m_frame);
    int max = -1;
    for (QAbstractButton *c : rowControls())
        if (tw::bottom(c) > frameHeight)
            max = tw::bottom(c) + tw::bottom(m_label);
    if (max >= 0)
        m_bar->setMaximum(max);
}

void SubQuestionEngine::restack(int value)
{
    tw::setTop(m_label, m_qusTop - value);
    const int templTop = tw::bottom(m_label) + 100;
    tw::setTop(m_answerLabels[0], templTop);
    tw::setTop(m_options[0], templTop);
    tw::setTop(m_boxes[0], templTop);
    // The caption and buttons sit 150 twips above the text, so they scroll with it.
    const int buttonTop = tw::top(m_label) - tw::height(m_caption) - 150;
    tw::setTop(m_caption, buttonTop);
    for (QPushButton *b : m_buttons)
        tw::setTop(b, buttonTop);
    const QList<QAbstractButton *> controls = rowControls();
    for (int i = 1; i <= controls.size(); ++i) {
        QLabel *label = m_answerLabels[i];
        // Rows are stacked by the same rule as in buildAnswerRows, each label keeping its fitted
        // height.
        tw::setTop(label, i == 1 ? tw::top(m_answerLabels[0]) + 100 : tw::bottom(m_answerLabels[i - 1]) + 200);
        tw::setTop(controls.at(i - 1), tw::top(label));
    }
}

void SubQuestionEngine::colourButtons(int k, int n)
{
    // Out-of-range input leaves the colours as they are, for example n = 0 when the type gave no
    // count. Otherwise button k turns kGreen and the other buttons 1..n are reset.
    if (n < 1 || n > 4 || k < 1 || k > n)
        return;
    for (int i = 1; i <= n; ++i)
        backcolor::set(m_buttons[i], i == k ? kGreen : 0xFFFFFF);
}

void SubQuestionEngine::applyReadOnly()
{
    // A saved result always disables the rows, and grade review does so only when the settings ask
    // for it.
    const bool disable = m_view.savedResult || (s.disableRowsInGradeReview && m_view.gradeReview);
    m_label->setEnabled(!disable);
    for (int i = 1; i <= m_rows.size(); ++i) {
        if (QWidget *w = m_options[i])
            w->setEnabled(!disable);
        if (QWidget *w = m_boxes[i])
            w->setEnabled(!disable);
        m_answerLabels[i]->setEnabled(!disable);
    }
}

void SubQuestionEngine::clickButton(int k)
{
    // Show Answer is turned off before the switch.
    if (m_host && m_host->isShowAnswerOn())
        m_host->setShowAnswerOff();
    // The bar goes to 0 first, so that showSubText records an unscrolled top as the new origin.
    m_bar->setValue(0);
    // The ticks of the shown sub-question are stored before its rows are removed.
    save();
    removeAnswerRows();
    for (const Sub &sub : std::as_const(m_subs)) {
        // Sub-questions are matched by a subQid equal to the button number. If none matches, the
        // previous subQid stays and its rows are rebuilt, while button k still turns green.
        if (sub.subQid == k) {
            m_subQid = sub.subQid;
            m_name = sub.name;
            showSubText();
            m_type = sub.type;
            break;
        }
    }
    buildAnswerRows();
    setRange();
    // The recolouring is bounded by m_count, not by the number of rows.
    colourButtons(k, m_count);
    applyReadOnly();
}

void SubQuestionEngine::save()
{
    // The read-only views show what is stored and write nothing.
    if (m_view.readOnly() || m_subQid == 0 || m_view.qid == 0)
        return;
    // Clearing and setting AnsSel, rescoring and the flags all happen in one transaction.
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE %1 SET AnsSel = 0 WHERE Qid = ? AND SubQid = ?").arg(s.answerTable),
                {m_view.qid, m_subQid});
    bool any = false;
    const QList<QAbstractButton *> controls = rowControls();
    for (int i = 0; i < controls.size(); ++i) {
        if (!controls.at(i)->isChecked())
            continue;
        const qint32 a = m_rows.at(i).ansId;
        // AnsSel is set to the answer's own id, not to 1. Example: ticking the row with AnsId 7
        // stores 7.
        db::execute(QStringLiteral("UPDATE %1 SET AnsSel = ? WHERE Qid = ? AND SubQid = ? AND AnsId = ?").arg(s.answerTable),
                    {a, m_view.qid, m_subQid, a});
        any = true;
    }
    // Rescoring follows the writes, so it sees the new selection. any tells storeAnswerFlags
    // whether to mark the question attempted.
    logic::rescoreSubQuestion(s.kind, m_view.qid, m_subQid);
    storeAnswerFlags(s.code, m_view.qid, any);
    tx.commit();
}

void SubQuestionEngine::clear()
{
    // All five buttons, including the hidden button 0, are disabled and turned grey.
    for (QPushButton *b : m_buttons) {
        b->setEnabled(false);
        backcolor::set(b, kGrey);
    }
    removeAnswerRows();
}

void SubQuestionEngine::showKey()
{
    const QList<QAbstractButton *> controls = rowControls();
    // For S, rows are set in order up to the first correct one, and only that row is highlighted.
    // If its option ends below the frame, the bar jumps to 150 twips above the template, but not
    // below 0.
    if (m_type == QLatin1String("S")) {
        for (int c = 0; c < controls.size(); ++c) {
            auto *option = static_cast<QRadioButton *>(controls.at(c));
            ui::setOptionValue(option, m_rows.at(c).correct);
            if (m_rows.at(c).correct) {
                backcolor::set(m_answerLabels[c + 1], kKey);
                if (tw::bottom(option) > tw::height(m_frame))
                    m_bar->setValue(qMax(0, tw::top(m_options[0]) - 150));
                break;
            }
        }
    } else if (m_type == QLatin1String("M")) {
        // For M, every row takes exactly its correct value, so any other ticks the candidate made
        // are removed.
        for (int c = 0; c < controls.size(); ++c) {
            controls.at(c)->setChecked(m_rows.at(c).correct);
            if (m_rows.at(c).correct)
                backcolor::set(m_answerLabels[c + 1], kKey);
        }
    }
}

void SubQuestionEngine::untickOnScreen()
{
    const QList<QAbstractButton *> controls = rowControls();
    for (int c = 0; c < controls.size(); ++c) {
        // Option buttons go through ui::setOptionValue, the same call showKey uses, and check
        // boxes are unticked directly.
        if (auto *option = qobject_cast<QRadioButton *>(controls.at(c)))
            ui::setOptionValue(option, false);
        else
            controls.at(c)->setChecked(false);
        // The key highlight is removed together with the ticks.
        backcolor::set(m_answerLabels[c + 1], colors::WindowBackground);
    }
}

// What the key put on screen goes: the sub-question on screen loses its ticks and
// its stored answer; the candidate's answers to the other sub-questions stay.
void SubQuestionEngine::hideKey()
{
    untickOnScreen();
    // The screen is cleared even in the read-only views; only the database writes are skipped.
    if (m_view.readOnly() || m_subQid == 0)
        return;
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE %1 SET AnsSel = 0 WHERE Qid = ? AND SubQid = ?").arg(s.answerTable),
                {m_view.qid, m_subQid});
    // Rescoring brings the sub-question's score in line with the cleared selection.
    logic::rescoreSubQuestion(s.kind, m_view.qid, m_subQid);
    tx.commit();
}

void SubQuestionEngine::reset()
{
    // Only the shown rows are unticked, but the writes below cover the whole question: every
    // sub-question's AnsSel and score go to 0.
    untickOnScreen();
    if (m_view.readOnly())
        return;
    db::Transaction tx;
    db::execute(QStringLiteral("UPDATE %1 SET AnsSel = 0 WHERE Qid = ?").arg(s.answerTable), {m_view.qid});
    // The score column is Score for the Simlet kind and score for every other kind.
    db::execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE Qid = ?")
                    .arg(s.subTable, s.kind == logic::SubQuestionKind::Simlet ? QStringLiteral("Score") : QStringLiteral("score")),
                {m_view.qid});
    tx.commit();
}

void SubQuestionEngine::resetScroll(ScrollReset why)
{
    // Show Answer turned off leaves the sub-question area where it is.
    if (why != ScrollReset::KeyOff)
        m_bar->setValue(0);
}

} // namespace questiontypes
