#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWidget>

/// What the client's launch is compared with: a window of the panel's size that turns blue when one request has been
/// answered.
int main(int argc, char** argv) {
  const QApplication qt(argc, argv);
  QWidget window;
  window.resize(313, 532);

  QNetworkAccessManager network;
  auto* reply = network.get(QNetworkRequest(qEnvironmentVariable("QUORVANE_SERVICE_URL") + "/messages.xml"));
  QObject::connect(reply, &QNetworkReply::finished, [&] { window.setPalette(QPalette(Qt::blue)); });

  window.show();
  return QApplication::exec();
}
