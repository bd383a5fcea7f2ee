#include "model/banzhuren_type_set.h"

#include "model/block_io.h"

namespace quorvan {
namespace {

// Three texts of eight bytes of marks at least and the coefficient.
constexpr int kMinNamedCoefficientBytes = BanzhurenTypeSet::kMinBlockBytes;

void WriteNamedCoefficient(BlockWriter& w, const jgbanzhuren_type& r) {
    w.Text(r.id);
    w.Text(r.quancheng);
    w.Text(r.Jiancheng);
    w.Double(r.xishu);
}

bool ReadNamedCoefficient(BlockReader& r, jgbanzhuren_type& out) {
    return r.Text(out.id) && r.Text(out.quancheng) && r.Text(out.Jiancheng) && r.Double(out.xishu);
}

}  // namespace

bool BanzhurenTypeSet::ReadRecord(BlockReader& r, jgbanzhuren_type& out) {
    return ReadNamedCoefficient(r, out);
}

bool BanzhurenTypeSet::Replace(const jgbanzhuren_type& record) {
    const bool replaced = Remove(record.id);
    Add(record);
    return replaced;
}

int BanzhurenTypeSet::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), WriteNamedCoefficient, out, count);
}

bool BanzhurenTypeSet::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgbanzhuren_type>(
        block, kMinNamedCoefficientBytes, ReadNamedCoefficient,
        [this](QList<jgbanzhuren_type> all) { Assign(std::move(all)); });
}

}  // namespace quorvan
