/*
 * Builds the application-modal, always-on-top window shown while the version file is fetched: a
 * fixed message, a status line and one button. The constructor makes the button close the window;
 * follow() then ties an HttpClient's signals to the status line and makes the same button also
 * cancel that client.
 */
#include "net/TUpdateCheck.h"

#include "net/HttpClient.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUpdateCheck::TUpdateCheck(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateCheck"));
    setWindowTitle(QStringLiteral("Checking for updates"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The check waits for the server with the events going on: nothing else
    // may start meanwhile.
    setWindowModality(Qt::ApplicationModal);
    Label1 = new QLabel(QStringLiteral("Checking for available updates, please wait ...."), this);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setMinimumWidth(280);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(StatusLabel);
    layout->addWidget(CancelBtn, 0, Qt::AlignHCenter);
    // Closing is all the button does until follow() adds the cancel connection.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::close);
}

void TUpdateCheck::follow(HttpClient& client)
{
    // The window is the context of each lambda, so the connections end when the window is deleted
    // and later client signals never reach its labels.
    connect(&client, &HttpClient::connecting, this,
            [this] { StatusLabel->setText(QStringLiteral("Connecting to update server...")); });
    connect(&client, &HttpClient::connected, this,
            [this] { StatusLabel->setText(QStringLiteral("Connected to update server.")); });
    connect(&client, &HttpClient::disconnected, this, [this] {
        StatusLabel->setText(QStringLiteral("Disconnected from update server."));
        // The relabelled button still cancels the client as well as closing the window, since both
        // connections stay.
        CancelBtn->setText(QStringLiteral("E&xit"));
    });
    connect(&client, &HttpClient::received, this, [this](qint64 bytes) {
        // The byte count arrives from the signal and is shown as a plain decimal number.
        StatusLabel->setText(QStringLiteral("Receving ") + QString::number(bytes) + QStringLiteral(" bytes..."));
    });
    connect(CancelBtn, &QPushButton::clicked, &client, &HttpClient::cancel);
}
