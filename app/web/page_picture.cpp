#include "app/web/page_picture.h"

#include "app/web/page_connection.h"

Picture PagePictureMaker::make_picture(const PixelBuffer& pixels) {
  const int number = made_++;
  page_connection::hand_picture(number, pixels);
  return static_cast<Picture>(number);
}
