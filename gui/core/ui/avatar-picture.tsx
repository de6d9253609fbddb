// An avatar: the same seed and style drawn here as a small SVG, replaced by the avatar
// service's picture once that has loaded. Where it does not load (refused by the desktop
// window's policy, or offline) the drawing stays. The drawing makes no request of its own.

import { memo, useEffect, useId, useMemo, useState } from "react";
import { buildAvatarUrl } from "./avatar";
import { AVATAR_SIZE, drawAvatar, shapesToDraw, type AvatarShape } from "./avatar-drawing";
import { mergeClassNames } from "./merge-class-names";

export interface AvatarProps {
  seed: string;
  style?: string;
  className?: string;
  /** Width and height in px, when the classes do not set them. */
  size?: number;
  /** Accessible name; an avatar without one is decoration. */
  alt?: string;
}

function Shape({ shape }: { shape: AvatarShape }) {
  switch (shape.kind) {
    case "rect":
      return <rect x={shape.x} y={shape.y} width={shape.width} height={shape.height} fill={shape.fill} />;
    case "circle":
      return <circle cx={shape.cx} cy={shape.cy} r={shape.r} fill={shape.fill} />;
    case "path":
      return <path d={shape.d} fill={shape.fill} stroke={shape.stroke} strokeWidth={shape.strokeWidth} strokeLinecap="round" />;
    case "text":
      return (
        <text
          x="50%"
          y="50%"
          dy="0.35em"
          textAnchor="middle"
          fontSize={shape.text.length > 1 ? 24 : 28}
          fontWeight={600}
          fontFamily="system-ui, sans-serif"
          fill={shape.fill}
        >
          {shape.text}
        </text>
      );
  }
}

// Its props are texts and numbers: a view drawn again for a pushed update gives the same ones,
// and the drawing is not worked out again.
export const DrawnAvatar = memo(function DrawnAvatar({ seed, style = "pixel-art", className, size, alt }: AvatarProps) {
  const clip = useId();
  const drawing = useMemo(() => {
    const { background, shapes } = drawAvatar(seed, style);
    return { background, shapes: shapesToDraw(shapes) };
  }, [seed, style]);
  const half = AVATAR_SIZE / 2;
  return (
    <svg
      viewBox={`0 0 ${AVATAR_SIZE} ${AVATAR_SIZE}`}
      width={size}
      height={size}
      className={mergeClassNames("shrink-0 rounded-full", className)}
      role={alt ? "img" : undefined}
      aria-label={alt || undefined}
      aria-hidden={alt ? undefined : true}
      data-avatar-style={style}
    >
      <clipPath id={clip}>
        <circle cx={half} cy={half} r={half} />
      </clipPath>
      <g clipPath={`url(#${clip})`}>
        <rect width={AVATAR_SIZE} height={AVATAR_SIZE} fill={drawing.background} />
        {drawing.shapes.map((shape, i) => (
          <Shape key={i} shape={shape} />
        ))}
      </g>
    </svg>
  );
});

/**
 * Whether the picture at `src` has loaded, fetched aside from the page: until it has (and
 * for good when it fails) the caller draws the avatar itself, so no empty circle or broken
 * image shows while it loads.
 */
function usePictureLoaded(src: string): boolean {
  const [loaded, setLoaded] = useState<string | null>(null);
  useEffect(() => {
    if (typeof Image === "undefined") return;
    const picture = new Image();
    picture.onload = () => {
      if (picture.naturalWidth > 0) setLoaded(src);
    };
    picture.src = src;
    return () => {
      picture.onload = null;
    };
  }, [src]);
  return loaded === src;
}

export function Avatar(props: AvatarProps) {
  const { seed, style = "pixel-art", className, size, alt = "" } = props;
  const src = buildAvatarUrl(seed, style);
  const [failed, setFailed] = useState<string | null>(null);
  const loaded = usePictureLoaded(src);
  if (!loaded || failed === src) return <DrawnAvatar {...props} style={style} />;
  return (
    <img
      src={src}
      alt={alt}
      width={size}
      height={size}
      className={mergeClassNames("shrink-0 rounded-full", className)}
      onError={() => setFailed(src)}
    />
  );
}
