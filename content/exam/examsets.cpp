#include "content/exam/examsets.h"

namespace mockexam {

namespace {

CurrentSetReader g_currentSetReader = nullptr;

} // namespace

QString setName(int n) { return QStringLiteral("第%1套").arg(n); }

int setIndex(const QString& name, int last) {
    for (int n = 1; n <= last; ++n) {
        if (name == setName(n))
            return n;
    }
    return 0;
}

void installCurrentSetReader(CurrentSetReader reader) { g_currentSetReader = reader; }

QString readCurrentSet() { return g_currentSetReader ? g_currentSetReader() : QString(); }

} // namespace mockexam
