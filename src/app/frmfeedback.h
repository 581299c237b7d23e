// The feedback window: sends a remark about the question on screen to support.
#pragma once

#include "platform/form.h"

class QLineEdit;
class QPlainTextEdit;

class frmfeedback : public Form {
    Q_OBJECT
public:
    frmfeedback();

    void cmdsend_Click();

    // Where the feedback goes and how long a send may take; both are settings
    // of the program (organisation and application "Quizmere").
    static QString feedbackUrl();
    static int feedbackTimeoutMs();
    static constexpr const char *kUrlKey = "Feedback/Url";
    static constexpr const char *kTimeoutKey = "Feedback/TimeoutMs";
    static constexpr const char *kSupportAddress = "support@quizmere.example";

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Posts `body`; true with the server's answer in `answer` when the server
    // took it, false on a network or HTTP error or when the time ran out.
    bool post(const QByteArray &body, QString *answer);
    void limitMessageLength();

    QLineEdit *txtfromaddr = nullptr;
    QLineEdit *txttoaddr = nullptr;
    QLineEdit *txtsubject = nullptr;
    QPlainTextEdit *txtmessage = nullptr;
};
