// Runs the built quorvan-cli as a user would, with its data folder in `home`.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliRun {
    int exitCode = -1;  // -1 when the program did not end normally
    QString out;
    QString err;
    QByteArray outBytes;
};

// `unset` names environment variables the program starts without.
inline CliRun RunCli(const QString& home, const QStringList& args, const QStringList& unset = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVAN_HOME"), home);
    for (const QString& name : unset) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVAN_CLI), args);
    CliRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = process.exitCode();
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
