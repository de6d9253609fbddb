// A receipt's mark: a shield when verified, a warning when partial or failed.

import { AlertTriangle, ShieldCheck } from "lucide-react";
import { isReceiptStatus, RECEIPT_TOOLTIPS } from "./progress-lines";

export function ReceiptMark({ status }: { status: string | undefined }) {
  if (!isReceiptStatus(status)) return null;
  const tooltip = RECEIPT_TOOLTIPS[status];
  return (
    <span title={tooltip} className="inline-flex shrink-0">
      {status === "verified" ? (
        <ShieldCheck className="h-3.5 w-3.5 text-primary" aria-label={tooltip} />
      ) : (
        <AlertTriangle
          className={status === "failed" ? "h-3.5 w-3.5 text-destructive" : "h-3.5 w-3.5 text-amber-500"}
          aria-label={tooltip}
        />
      )}
    </span>
  );
}
