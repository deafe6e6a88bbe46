#include "vision/screen_test.h"

#include <stdexcept>
#include <string>

namespace brenvale::vision {

bool runScreenTest(ScreenComparer& c, const ScreenTest& t) {
    const base::Region r = t.region;
    switch (t.method) {
        case Method::ResimKiyasla:
            return c.ResimKiyasla(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case Method::ResimKiyaslaAyrintili:
            return c.ResimKiyaslaAyrintili(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case Method::ResimKiyasla2:
            return c.ResimKiyasla2(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case Method::ResimKiyasla3:
            return c.ResimKiyasla3(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case Method::ResimKiyaslaOranli:
            return c.ResimKiyaslaOranli(r.x, r.y, r.x1, r.y1, t.slot, t.capture, t.threshold);
        case Method::ResimKiyaslaHizli:
            return c.ResimKiyaslaHizli(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
    }
    throw std::invalid_argument("screen test " + std::string{t.name} + " has an unknown method");
}

const ScreenTest& findScreenTest(std::span<const ScreenTest> table, std::string_view name) {
    for (const ScreenTest& t : table)
        if (t.name == name) return t;
    throw std::out_of_range("no screen test named " + std::string{name});
}

}  // namespace brenvale::vision
