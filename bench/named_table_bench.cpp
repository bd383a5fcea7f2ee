// Building the teacher table of a large school: 2,000 teachers with realistic Chinese names, each
// inserted into its id, name and pinyin orders.

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <cstdint>

#include "model/hanzi_table.h"
#include "model/records.h"
#include "model/teacher_info_table.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

// Draws as the engines do: s = s*214013 + 2531011, value (s >> 16) & 0x7FFF.
class Draw {
  public:
    // Keeps the whole generator state in one 32-bit word, so wrapping on overflow is the unsigned
    // arithmetic the formula needs.
    explicit Draw(uint32_t seed) : s_(seed) {}
    // Steps the state once and reduces the 15-bit value modulo `n`, giving 0 to n-1 for a positive
    // `n`; from state 0 the step gives 2531011, whose bits 16 and up are 38, so Below(3) returns
    // 2.
    int Below(int n) {
        s_ = s_ * 214013u + 2531011u;
        return static_cast<int>((s_ >> 16) & 0x7FFF) % n;
    }

  private:
    uint32_t s_;
};

// Builds `n` teachers before any timing: ids zero-padded to four digits ("0001" for i = 0), a full
// name of one drawn surname and one or two drawn given characters, the short name equal to it, and
// one fixed group. Draws repeat, so equal names are expected in the name and pinyin orders.
QList<jgTeacherInfo> Teachers(int n) {
    const QString surnames = QStringLiteral(
        "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈"
        "姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向"
        "汤");
    const QString given = QStringLiteral(
        "伟芳娜秀英敏静丽强磊军洋勇艳杰娟涛明超秀兰霞平刚桂英华建国文辉玲鹏红燕飞鑫波斌宇浩凯健俊帆帅旭宁龙林"
        "欣佳琪雪梅婷慧颖晨晓志海东亮峰云莉萍琳丹春雷博晶倩瑶璐梦怡思雨嘉子涵睿轩泽瑞天宏永德荣新福安");
    // A fixed seed, so every run inserts the same names in the same order.
    Draw draw(20240901);
    QList<jgTeacherInfo> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        jgTeacherInfo t;
        t.id = QString::number(i + 1).rightJustified(4, u'0');
        t.quancheng = surnames.at(draw.Below(surnames.size()));
        // One draw in three gives a one-character given name, the rest two.
        const int givenLength = draw.Below(3) == 0 ? 1 : 2;
        for (int k = 0; k < givenLength; ++k) t.quancheng += given.at(draw.Below(given.size()));
        t.Jiancheng = t.quancheng;
        t.jiaoyanzu = QStringLiteral("001");
        out << t;
    }
    return out;
}

void BM_TeacherTableByPinyin2000(benchmark::State& state) {
    // Without the loaded character table the benchmark is skipped with an error rather than timed.
    if (!LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat"))) {
        state.SkipWithError("HanziKu.dat not loaded");
        return;
    }
    // The teachers are generated once, outside the timed loop, so only the table building is
    // measured.
    const QList<jgTeacherInfo> teachers = Teachers(2000);
    for (auto _ : state) {
        // A fresh table each iteration, sized before the inserts.
        TeacherInfoTable table;
        table.Reset(static_cast<int>(teachers.size()));
        for (const jgTeacherInfo& t : teachers) table.Insert(t);
        // Reading the first teacher in pinyin order keeps the built table in use.
        benchmark::DoNotOptimize(table.GetAtInPinyinOrder(0));
    }
}
BENCHMARK(BM_TeacherTableByPinyin2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
