// The X requests of the window-manager tests (x11_windows.h), over the program's own X connection.

#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/window_manager/x11_windows.h"

namespace quorvan::wmtest {

namespace {

// xcb reply functions return buffers allocated with malloc that the caller must free, so each
// reply is held in a pointer released with std::free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply) {
    // A null reply (failed request) gives an empty pointer, which every caller tests before
    // reading.
    return Owned<Reply>(reply, &std::free);
}

// The 32-bit values of a window's property; none when it has no such property.
std::vector<uint32_t> Values(xcb_window_t window, const char* name) {
    xcb_connection_t* c = Connection();
    // The length counts 32-bit units, so up to 4096 values are read; the delete flag is 0, so the
    // property is left in place.
    const auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    // A missing property has format 0 and gives no values, and so does one held in 8 or 16 bits.
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: a _NET_FRAME_EXTENTS of 16 bytes gives 4 values.
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

QString AtomName(xcb_atom_t atom) {
    xcb_connection_t* c = Connection();
    const auto reply = Own(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply) return QString();
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

// `window` is the subject of the message, not its destination; EWMH requests go to the root with
// both substructure masks, so that the window manager receives them. Slots not given stay zero
// from the value initialisation.
void SendToRoot(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(type);
    int i = 0;
    for (const uint32_t value : data) event.data.data32[i++] = value;
    xcb_send_event(Connection(), 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Flushed at once, because the waits that follow only read the server's state and send nothing
    // that would push the request out.
    xcb_flush(Connection());
}

}  // namespace

// qWaitFor keeps processing events while it polls, so the program can take in the configure events
// the window manager causes.
bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when the platform is not xcb; WindowManagerName checks this before touching the server.
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

// Each name is interned at most once per process, and a failed reply is cached as XCB_ATOM_NONE.
// The only_if_exists flag is 0, so the server creates an atom it does not know yet.
xcb_atom_t Atom(const char* name) {
    static QHash<QByteArray, xcb_atom_t> atoms;
    const QByteArray key(name);
    if (const auto known = atoms.constFind(key); known != atoms.cend()) return *known;
    xcb_connection_t* c = Connection();
    const auto reply = Own(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(key.size()), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    atoms.insert(key, atom);
    return atom;
}

QString WindowManagerName() {
    if (Connection() == nullptr) return QString();
    const std::vector<uint32_t> check = Values(Root(), "_NET_SUPPORTING_WM_CHECK");
    // EWMH: the root names a check window, which must name itself in the same property. A property
    // left on the root by a window manager that has gone fails this comparison.
    if (check.empty() || Values(check[0], "_NET_SUPPORTING_WM_CHECK") != check) return QString();
    xcb_connection_t* c = Connection();
    const auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check[0], Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 256), nullptr));
    if (!reply) return QString();
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// winId creates the native window if the widget has none yet.
xcb_window_t XWindow(const QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

int WmState(xcb_window_t window) {
    const std::vector<uint32_t> state = Values(window, "WM_STATE");
    // The first value of WM_STATE is the state, and a window that has none reads as withdrawn.
    return state.empty() ? 0 : static_cast<int>(state[0]);
}

bool Viewable(xcb_window_t window) {
    xcb_connection_t* c = Connection();
    const auto reply = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // XCB_MAP_STATE_VIEWABLE requires the window and all its ancestors to be mapped; a window that
    // no longer exists gives false.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QStringList NetWmState(xcb_window_t window) {
    QStringList names;
    for (const uint32_t atom : Values(window, "_NET_WM_STATE")) names << AtomName(atom);
    return names;
}

QRect InsideOnScreen(xcb_window_t window) {
    xcb_connection_t* c = Connection();
    // Translating the window's own origin to the root gives its position through any frame windows
    // the window manager has put around it.
    const auto at =
        Own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr));
    const auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // A null rectangle when either request fails, which FrameOnScreen passes on unchanged.
    if (!at || !geometry) return QRect();
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

QRect FrameOnScreen(xcb_window_t window) {
    QRect frame = InsideOnScreen(window);
    if (frame.isNull()) return frame;
    const std::vector<uint32_t> extents = Values(window, "_NET_FRAME_EXTENTS");
    if (extents.size() == 4) {
        // The extents are in the order left, right, top, bottom. For example, an inside of 100,50
        // 800x600 with extents 1,1,22,4 gives a frame of 99,28 802x626.
        frame.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                     static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    return frame;
}

QList<xcb_window_t> Stacking() {
    QList<xcb_window_t> stacking;
    for (const uint32_t window : Values(Root(), "_NET_CLIENT_LIST_STACKING")) stacking << window;
    return stacking;
}

QList<xcb_window_t> StackedOrder(const QList<xcb_window_t>& windows) {
    QList<xcb_window_t> order;
    for (const xcb_window_t window : Stacking()) {
        // The result follows the window manager's order, not the argument's, and it drops any
        // window that is not listed, so a comparison with the full list fails while one of them is
        // unmanaged.
        if (windows.contains(window)) order << window;
    }
    return order;
}

void Minimise(xcb_window_t window) { SendToRoot(window, "WM_CHANGE_STATE", {3}); }

void MoveFrame(xcb_window_t window, QPoint topLeft) {
    // North-west gravity (the frame's corner), x and y given, from a pager.
    constexpr uint32_t kNorthWest = 1, kX = 1 << 8, kY = 1 << 9, kFromPager = 2 << 12;
    // Width and height are sent as zero with their flags unset, so only the position changes; the
    // flags come to 1+256+512+8192 = 8961.
    SendToRoot(window, "_NET_MOVERESIZE_WINDOW",
               {kNorthWest | kX | kY | kFromPager, static_cast<uint32_t>(topLeft.x()),
                static_cast<uint32_t>(topLeft.y()), 0, 0});
}

// The data is the source (2, pager), the current time as timestamp, and 0 for no window that is
// active now.
void Activate(xcb_window_t window) { SendToRoot(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0}); }

namespace {

// Adds (1) or removes (0) both maximised states, as the user's maximise button does.
void SetMaximised(xcb_window_t window, uint32_t add) {
    constexpr uint32_t kFromUser = 2;
    // The slots are action, first state, second state and source.
    SendToRoot(window, "_NET_WM_STATE",
               {add, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromUser});
}

}  // namespace

void Maximise(xcb_window_t window) { SetMaximised(window, 1); }
void Unmaximise(xcb_window_t window) { SetMaximised(window, 0); }

bool AwaitWindowManager() {
    xcb_connection_t* c = Connection();
    // A fresh 1x1 window that is never mapped. A window manager answers the request by setting its
    // extents, and because it handles requests in order, the answer means everything sent before
    // it was handled too.
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, Root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    SendToRoot(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    const bool answered = WaitUntil([probe] { return Values(probe, "_NET_FRAME_EXTENTS").size() == 4; });
    // The probe is destroyed whether or not the answer came, and the flush sends the destroy
    // request.
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

bool Xdotool(const QStringList& arguments) {
    // execute blocks until xdotool exits; a start failure (-2), a crash (-1) or any nonzero exit
    // status all give false.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QImage ScreenPixels(const QRect& rect) {
    xcb_connection_t* c = Connection();
    const auto reply = Own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0U),
        nullptr));
    // Four bytes are expected for each pixel, so a 10x10 rectangle needs 400 bytes; a shorter
    // reply gives a null image.
    if (!reply || xcb_get_image_data_length(reply.get()) < rect.width() * rect.height() * 4) return QImage();
    return QImage(xcb_get_image_data(reply.get()), rect.width(), rect.height(), rect.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

double BlackShare(const QImage& image) {
    // A null or empty image counts as all black.
    if (image.isNull() || image.width() * image.height() == 0) return 1.0;
    qsizetype black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel counts as black when each of its channels is below 8.
            black += qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
        }
    }
    return static_cast<double>(black) / (image.width() * image.height());
}

}  // namespace quorvan::wmtest
