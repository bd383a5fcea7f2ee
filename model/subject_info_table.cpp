#include "model/subject_info_table.h"

#include "model/block_io.h"

namespace quorvan {
namespace {

// Three texts of eight bytes of marks at least, the coefficient and the kind.
constexpr int kMinSubjectBytes = SubjectInfoTable::kMinBlockBytes;

void WriteSubject(BlockWriter& w, const jgSubjectInfo& r) {
    w.Text(r.id);
    w.Text(r.quancheng);
    w.Text(r.Jiancheng);
    w.Double(r.rentoufei_xishu);
    w.Int32(r.type);
}

bool ReadSubject(BlockReader& r, jgSubjectInfo& out) {
    return r.Text(out.id) && r.Text(out.quancheng) && r.Text(out.Jiancheng) &&
           r.Double(out.rentoufei_xishu) && r.Int32(out.type);
}

}  // namespace

bool SubjectInfoTable::ReadRecord(BlockReader& r, jgSubjectInfo& out) { return ReadSubject(r, out); }

int SubjectInfoTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), WriteSubject, out, count);
}

bool SubjectInfoTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgSubjectInfo>(block, kMinSubjectBytes, ReadSubject,
                                              [this](QList<jgSubjectInfo> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
