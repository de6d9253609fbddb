// The bench's everyday button: outlined, in the large size, faded while it cannot be used.

import { Button, mergeClassNames, type ButtonProps } from "../../core/ui";

export function SecondaryButton({ className, ...rest }: Omit<ButtonProps, "variant" | "size" | "disabledLook">) {
  return <Button size="large" disabledLook="faded" className={mergeClassNames("rounded-md", className)} {...rest} />;
}
