// The page's buttons as data: a look (`variant`), a size and how a disabled button shows,
// each a line of classes. A caller's own classes come last and win over a conflicting one.

import { mergeClassNames } from "./merge-class-names";

export const buttonVariants = {
  variant: {
    /** Outlined on the page's border colour: the panels' everyday button. */
    outline: "rounded border border-border hover:bg-secondary",
    /** Filled in the accent colour: a view's main action. */
    primary: "rounded border border-primary bg-primary text-primary-foreground hover:bg-primary/90",
    /** Filled in the accent colour without a frame (a border's width smaller all round than primary). */
    solid: "rounded bg-primary text-primary-foreground hover:bg-primary/90",
    /** Outlined and written in the accent colour: a lesser action about the accent's subject. */
    accent: "rounded border border-primary/40 text-primary hover:bg-primary/10",
    /** No frame until hovered: icon buttons, menu rows. */
    ghost: "rounded hover:bg-secondary",
    /** Accent-coloured text that underlines on hover. */
    link: "text-primary hover:underline",
  },
  size: {
    default: "px-2.5 py-1 text-xs",
    small: "px-2 py-0.5 text-[11px]",
    large: "px-3 py-1.5 text-xs",
    /** A row of a menu or a list, as wide as its column. */
    row: "w-full px-2 py-1.5 text-left text-xs",
    icon: "p-1",
    iconLarge: "p-1.5",
    /** Text only, for links. */
    text: "text-xs",
    /** No padding or text size of its own. */
    bare: "",
  },
  disabled: {
    /** Looks the same when disabled (a button that never is). */
    unchanged: "",
    /** Faded, with the not-allowed cursor. */
    dimmed: "disabled:cursor-not-allowed disabled:opacity-50",
    /** Faded only. */
    faded: "disabled:opacity-50",
  },
} as const;

export type ButtonVariant = keyof typeof buttonVariants.variant;
export type ButtonSize = keyof typeof buttonVariants.size;
export type ButtonDisabledLook = keyof typeof buttonVariants.disabled;

export interface ButtonVariantProps {
  variant?: ButtonVariant;
  size?: ButtonSize;
  disabledLook?: ButtonDisabledLook;
  className?: string;
}

/** The class text of a button of that variant and size, the caller's classes last. */
export function buttonClass({
  variant = "outline",
  size = "default",
  disabledLook = "unchanged",
  className,
}: ButtonVariantProps = {}): string {
  return mergeClassNames(buttonVariants.variant[variant], buttonVariants.size[size], buttonVariants.disabled[disabledLook], className);
}
