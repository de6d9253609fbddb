export { mergeClassNames } from "./merge-class-names";
export { StatusDot, type StatusDotProps } from "./status-dot";
export { BrandLockup, BrandMark, PUBLIC_NAME, type BrandLockupProps, type BrandSize } from "./brand-lockup";
export { InfoTooltip, type InfoTooltipProps } from "./info-tooltip";
export { HealthSparkline, type HealthSparklineProps } from "./health-sparkline";
export { sparklinePoints, formatPoints } from "./sparkline";
export { formatClockTime, formatTimeAgo, readTime } from "./time";
export { labelPersonaStatus, pickStatusTone, type StatusTone } from "./status";
export { buildAvatarUrl, avatarSettings } from "./avatar";
export { Avatar, DrawnAvatar, type AvatarProps } from "./avatar-picture";
export { drawAvatar, initialsOf, type AvatarDrawing, type AvatarShape } from "./avatar-drawing";
export { BrandIcon, type BrandIconProps, type BrandIconType } from "./brand-icon";
export { FloatingLayer, type FloatingLayerProps } from "./floating-layer";
export { ModalDialog, type ModalDialogProps } from "./modal-dialog";
export { useCloseOnEscape } from "./use-close-on-escape";
export { placeFloating, type FloatingPlacement } from "./floating-position";
export { PageFrame, PageLoading, type PageFrameProps } from "./page-frame";
export {
  clamp,
  handleKeyTravel,
  HANDLE_KEY_STEP,
  sizeHandle,
  startDrag,
  type DragOptions,
  type GrowsToward,
  type SizeBounds,
  type SizeHandle,
} from "./drag";
export { DragHandle, type DragHandleProps } from "./drag-handle";
export { afterFirstFrame, lazyView, preloadViews, type LazyView } from "./lazy-view";
export { useOnceOnOpen } from "./use-once-on-open";
export type { PanelTable, PanelView, PanelViewProps } from "./panel-table";
export { PanelFiguresContext, PanelHostContext, usePanelFigures, usePanelHost, type PanelFigures, type PanelHost } from "./panel-host";
export { ErrorNote } from "./error-note";
export { useOpenPanel } from "./use-open-panel";
export {
  browserTickClock,
  MOTION_TICK_MS,
  motionFor,
  moveEndlessAnimations,
  msToNextTick,
  startMotionWatch,
  watchMotion,
  watchOnScreen,
  type Motion,
  type MotionHost,
  type OnScreen,
  type TickClock,
} from "./motion";
export { logCaughtOutsideViews, VIEW_FAILED_TEXT, ViewBoundary, ViewFailed, type ViewBoundaryProps } from "./view-failed";
export { rowKey, rowKeys } from "./row-keys";
export { ROWS_DRAWN_AT_ONCE, RowsInView, type RowsInViewProps } from "./rows-in-view";
export { ITEMS_DRAWN_AT_ONCE, ItemsInView, type ItemsInViewProps } from "./items-in-view";
export { scrollerOf } from "./scroller-of";
export { Button, type ButtonProps } from "./button";
export {
  buttonClass,
  buttonVariants,
  type ButtonDisabledLook,
  type ButtonSize,
  type ButtonVariant,
  type ButtonVariantProps,
} from "./button-variants";
export { Eyebrow, EYEBROW_CLASS, type EyebrowProps } from "./eyebrow";
export { PanelHeading, type PanelHeadingProps } from "./panel-heading";
export { useElementWidth } from "./use-element-width";
export { menuKeyAction, type MenuKeyAction } from "./menu-keys";
export { useMenuButton } from "./use-menu-button";
export { HealthBandBadge, type HealthBandBadgeProps } from "./health-band-badge";
export { AgentCardButton, type AgentCardButtonProps } from "./agent-card-button";
