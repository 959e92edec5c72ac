#pragma once

#include <QDialog>

class HttpClient;
class QLabel;
class QPushButton;

// "Checking for updates": stays on top while the version file is fetched and
// shows what the client is doing; Cancel stops the transfer.
class TUpdateCheck : public QDialog {
    Q_OBJECT
public:
    explicit TUpdateCheck(QWidget* parent = nullptr);

    // Shows the client's events in the status line; Cancel stops it.
    void follow(HttpClient& client);

    QLabel* Label1 = nullptr;
    QLabel* StatusLabel = nullptr;
    QPushButton* CancelBtn = nullptr;
};
