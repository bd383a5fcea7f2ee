#pragma once
// The teaching-hour count: for each chosen teacher, the periods actually taught between two dates,
// split into regular, morning-reading and evening periods, or further by the allowance kind of each
// lesson. The owning form sets the document, copies its parameters in before each count, and reads
// the result arrays; a count empties only its own kind of results.

#include <QList>
#include <QString>

#include "document/course_doc.h"
#include "model/jintie_tongji_table.h"
#include "statistics/keshi_tongji_canshu.h"
#include "statistics/week_jintie_hours.h"

namespace quorvan {

struct jgKejieTongji {     // one teacher's periods
    QString teacher;       // full name
    double zhengke = 0.0;  // morning and afternoon
    double zaodu = 0.0;    // morning reading
    double wanzixi = 0.0;  // evening
    double zong = 0.0;     // the three together
    double other = 0.0;
    QString id;  // the teacher's id, so a list row names its teacher
};

// One teacher's periods by allowance kind (JintieTongjiTable's name is the teacher's full name).
struct jintie_tongji_jieshu {
    QString id;  // the teacher's id
    JintieTongjiTable rows;
};

class KeshiTongjiCalc {
  public:
    void SetDocument(const CCourseDoc* doc) { doc_ = doc; }
    const CCourseDoc* Document() const { return doc_; }
    void SetCanshu(const jgKeshiTongjiCanshu& canshu) { CopyKeshiTongjiCanshu(canshu, canshu_); }
    const jgKeshiTongjiCanshu& Canshu() const { return canshu_; }

    // One row per teacher of the table in the pinyin order of the full names.
    void CountTeacherPeriods(const TeacherInfoTable& teachers);
    // One row set per teacher, same order: a row per allowance kind of the document (key order), and the
    // empty key first for lessons without one (or naming a kind that no longer exists).
    void CountTeacherJintie(const TeacherInfoTable& teachers);
    // The template rows: every allowance kind with zero counts, and the empty key with type 0.
    void MakeJintieRows(JintieTongjiTable& rows) const;

    const QList<jgKejieTongji>& Periods() const { return periods_; }
    const QList<jintie_tongji_jieshu>& Jintie() const { return jintie_; }

  private:
    const CCourseDoc* doc_ = nullptr;
    jgKeshiTongjiCanshu canshu_;
    QList<jgKejieTongji> periods_;
    QList<jintie_tongji_jieshu> jintie_;
};

}  // namespace quorvan
