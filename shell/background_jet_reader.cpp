#include "shell/background_jet_reader.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace quorvan {

JetTimetableReader::OpenResult BackgroundJetReader::Open(const QString& path, JetError& error) {
    OpenResult result = OpenResult::kCopyFailed;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = inner_.Open(path, error); }));
    QProgressDialog busy(QStringLiteral("正在读取文件,请稍候..."), QString(), 0, 0, parent_);
    busy.setWindowTitle(QStringLiteral("提示"));
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(0);
    busy.setCancelButton(nullptr);
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    busy.show();
    // Input goes to the busy box only: no command runs while the file is read.
    loop.exec();
    worker->wait();
    return result;
}

}  // namespace quorvan
