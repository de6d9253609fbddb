// The page's button: a <button type="button"> whose classes come from the variants table.

import type { ComponentProps } from "react";
import { buttonClass, type ButtonVariantProps } from "./button-variants";

export type ButtonProps = Omit<ComponentProps<"button">, "className"> & ButtonVariantProps;

export function Button({ variant, size, disabledLook, className, type = "button", ...rest }: ButtonProps) {
  return <button type={type} className={buttonClass({ variant, size, disabledLook, className })} {...rest} />;
}
