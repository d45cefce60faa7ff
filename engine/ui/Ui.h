#pragma once
// The UI module: a screen-space canvas over the world, laid out in rectangles, with images,
// buttons, rich-text labels, pointer events from the mouse and the fingers, the on-screen
// joystick and the safe-area fitter.
//
//   Canvas.h, RectTransform.h         where elements are
//   Graphic.h, Image.h, Label.h       what they show (fonts: FontLibrary.h; text: RichText.h, TextLayout.h)
//   Button.h, Joystick.h, SafeAreaFitter.h   controls
//   PointerListener.h, RaycastFilter.h, UiRepaintListener.h   mixins for components that take part
//   UiSystem.h                        the subsystem: pointer events, repaint calls, drawing
//
//   registerUiTypes()   every UI component a scene file may name, and the colours of images and
//                       labels as properties animators may drive ("color.a")

namespace engine {

void registerUiTypes();

} // namespace engine
