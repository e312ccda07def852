#include "icon/icon_shapes.h"

#include <array>

namespace vemba_icon {
namespace {

constexpr Colour body_light{246, 245, 240};
constexpr Colour body_shade{226, 224, 216};
constexpr Colour title_light{66, 133, 226};
constexpr Colour title_deep{27, 74, 160};
constexpr Colour title_edge{20, 52, 112};
constexpr Colour button_face{226, 234, 248};
constexpr Colour caption_ink{182, 206, 244};
constexpr Colour steel_light{150, 158, 172};
constexpr Colour steel_deep{104, 112, 128};
constexpr Colour bore{204, 208, 216};
constexpr Colour brass_light{232, 196, 92};
constexpr Colour brass_deep{166, 124, 32};
constexpr Colour ring{112, 82, 18};
constexpr Colour olive_light{128, 144, 56};
constexpr Colour olive_deep{84, 98, 30};
constexpr Colour rod_steel{86, 94, 110};
constexpr Colour outline{27, 39, 64};

constexpr Paint flat(Colour colour) { return {colour, colour}; }

// A 4:3 window, like the program's own, across the full width of the square. Edges that
// matter at 16 px sit on even design units so they land on whole pixels at every theme size.
constexpr std::array shapes{
    // The window: light body, blue title bar with a caption stripe and a close box.
    Shape{Box{0, 4, 32, 28}, {body_light, body_shade}},
    Shape{Box{0, 4, 32, 10}, {title_light, title_deep}},
    Shape{Box{0, 10, 32, 11}, flat(title_edge), 32},
    Shape{Box{3, 7, 15, 8}, flat(caption_ink), 32},
    Shape{Box{25, 6, 29, 9}, flat(button_face), 32},
    // The cylinder: head and walls around a pale bore.
    Shape{Box{12, 14, 20, 20}, flat(bore)},
    Shape{Box{10, 12, 22, 14}, {steel_light, steel_deep}},
    Shape{Box{10, 14, 12, 20}, flat(steel_deep)},
    Shape{Box{20, 14, 22, 20}, flat(steel_deep)},
    // The crank disc below the cylinder, the rod from the piston pin to the crank pin.
    Shape{Disc{16, 23, 3}, {olive_light, olive_deep}, 32},
    Shape{Rod{16, 17.5F, 18.5F, 23.5F, 1.5F}, flat(rod_steel), 32},
    Shape{Disc{18.5F, 23.5F, 1}, flat(brass_deep), 32},
    // The brass piston with its rings, drawn over the rod's top end.
    Shape{Box{12, 15, 20, 19}, {brass_light, brass_deep}},
    Shape{Box{12, 16, 20, 17}, flat(ring), 32},
    Shape{Box{12, 17.5F, 20, 18}, flat(ring), 64},
    // The window's outline last, so nothing covers it.
    Shape{Frame{0, 4, 32, 28, 1}, flat(outline)},
};

}  // namespace

std::span<const Shape> icon_shapes() { return shapes; }

}  // namespace vemba_icon
